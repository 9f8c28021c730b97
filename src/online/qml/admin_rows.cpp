/*
 * Copies the computed dashboard figures field by field into the value types QML reads, turning
 * std::string into QString and each vector into a QList through rowsOf. Nothing is calculated or
 * sorted here: rows keep the order of their figures, and an empty vector gives an empty list. The
 * strings are copied, so the rows do not depend on the figures staying alive.
 */
#include "online/qml/admin_rows.h"

namespace ritmora::online {

namespace {

QString qtext(const std::string& value) {
    return QString::fromStdString(value);
}

// Row has to be named at each call because no argument reveals it; Figure and Make are deduced.
template <typename Row, typename Figure, typename Make>
QList<Row> rowsOf(const std::vector<Figure>& figures, Make make) {
    QList<Row> rows;
    rows.reserve(qsizetype(figures.size()));
    for (const Figure& figure : figures)
        rows.append(make(figure));
    return rows;
}

} // namespace

QList<KpiCardRow> kpiCardRows(const std::vector<KpiFigure>& figures) {
    return rowsOf<KpiCardRow>(figures, [](const KpiFigure& f) {
        return KpiCardRow{qtext(f.label), qtext(f.value), qtext(f.note), f.live};
    });
}

DailyChartRow dailyChartRow(const DailyChartFigures& figures) {
    DailyChartRow row;
    row.total = qtext(figures.total);
    row.count = figures.count;
    row.grid = rowsOf<ChartGridRow>(figures.grid, [](const ChartGridFigure& f) {
        return ChartGridRow{qtext(f.value), f.fraction, f.y};
    });
    row.bars = rowsOf<ChartBarRow>(figures.bars, [](const ChartBarFigure& f) {
        // Values are matched to members by position, so they must follow the declaration order in
        // ChartBarRow. The first five are all doubles, and swapping two would still compile.
        return ChartBarRow{f.shape.x,      f.shape.y,      f.shape.width, f.shape.height,
                           f.shape.radius, qtext(f.value), qtext(f.day)};
    });
    row.axis = rowsOf<ChartAxisRow>(figures.axis, [](const ChartAxisFigure& f) {
        return ChartAxisRow{f.index, qtext(f.text)};
    });
    return row;
}

QList<ShareBarRow> shareBarRows(const std::vector<ShareFigure>& figures) {
    return rowsOf<ShareBarRow>(figures, [](const ShareFigure& f) {
        return ShareBarRow{qtext(f.label), qtext(f.count), f.fraction, qtext(f.tip)};
    });
}

QList<PersonRow> personRows(const std::vector<PersonFigure>& figures) {
    return rowsOf<PersonRow>(figures, [](const PersonFigure& f) {
        return PersonRow{qtext(f.callsign), f.online,       qtext(f.installs), qtext(f.version),
                         qtext(f.system),   qtext(f.since), qtext(f.lastSeen)};
    });
}

NpsSummaryRow npsSummaryRow(const NpsFigures& figures) {
    NpsSummaryRow row;
    row.monthLabel = qtext(figures.monthLabel);
    row.hasMonth = figures.hasMonth;
    // The optional score is split into a flag and a number. A missing score gives nps 0, which is
    // also a valid result, so readers must check hasNps first.
    row.hasNps = figures.nps.has_value();
    row.nps = figures.nps.value_or(0);
    row.average = qtext(figures.average);
    row.responses = qtext(figures.responses);
    // Shared by the legend and the split bar, so a category gets the same style in both.
    const auto part = [](const NpsPartFigure& f) {
        return NpsPartRow{qtext(f.count), f.share, qtext(f.legend), nps_category_kind::of(f.style)};
    };
    row.parts = rowsOf<NpsPartRow>(figures.parts, part);
    row.split = rowsOf<NpsPartRow>(figures.split, part);
    row.history = rowsOf<NpsMonthRow>(figures.history, [](const NpsMonthFigure& f) {
        return NpsMonthRow{qtext(f.value), qtext(f.label), qtext(f.tip)};
    });
    row.latest = rowsOf<NpsAnswerRow>(figures.latest, [](const NpsAnswerFigure& f) {
        return NpsAnswerRow{f.score,          nps_category_kind::of(f.category),
                            qtext(f.who),     qtext(f.createdAt),
                            qtext(f.version), qtext(f.comment)};
    });
    return row;
}

} // namespace ritmora::online
