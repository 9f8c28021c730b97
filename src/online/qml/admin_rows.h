#pragma once
// The maker's dashboard as QML reads it, as value types made from admin_figures.h: a counter
// (`kpiCard`), a daily chart with its grid lines, bars and day labels (`dailyChart`), a row of
// a bar list (`shareBar`), a row of the callsign table (`personRow`) and the satisfaction panel
// with its parts, months and answers (`npsSummary`).

#include "online/admin_figures.h"
#include "online/qml/nps_category_kind.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::online {

class KpiCardRow {
    Q_GADGET
    QML_VALUE_TYPE(kpiCard)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(bool live MEMBER live CONSTANT)

public:
    QString label;
    QString value;
    QString note;
    bool live = false;

    friend bool operator==(const KpiCardRow&, const KpiCardRow&) = default;
};

class ChartGridRow {
    Q_GADGET
    QML_VALUE_TYPE(chartGridLine)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    // Of the height, from the bottom.
    Q_PROPERTY(double fraction MEMBER fraction CONSTANT)
    // In the 600 x 150 box.
    Q_PROPERTY(double y MEMBER y CONSTANT)

public:
    QString value;
    double fraction = 0;
    double y = 0;

    friend bool operator==(const ChartGridRow&, const ChartGridRow&) = default;
};

class ChartBarRow {
    Q_GADGET
    QML_VALUE_TYPE(chartBar)
    // In the 600 x 150 box.
    Q_PROPERTY(double x MEMBER x CONSTANT)
    Q_PROPERTY(double y MEMBER y CONSTANT)
    Q_PROPERTY(double width MEMBER width CONSTANT)
    Q_PROPERTY(double height MEMBER height CONSTANT)
    Q_PROPERTY(double radius MEMBER radius CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString day MEMBER day CONSTANT)

public:
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double radius = 0;
    QString value;
    QString day;

    friend bool operator==(const ChartBarRow&, const ChartBarRow&) = default;
};

class ChartAxisRow {
    Q_GADGET
    QML_VALUE_TYPE(chartAxisLabel)
    Q_PROPERTY(int index MEMBER index CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    int index = 0;
    QString text;

    friend bool operator==(const ChartAxisRow&, const ChartAxisRow&) = default;
};

class DailyChartRow {
    Q_GADGET
    QML_VALUE_TYPE(dailyChart)
    Q_PROPERTY(QString total MEMBER total CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    Q_PROPERTY(QList<ritmora::online::ChartGridRow> grid MEMBER grid CONSTANT)
    Q_PROPERTY(QList<ritmora::online::ChartBarRow> bars MEMBER bars CONSTANT)
    Q_PROPERTY(QList<ritmora::online::ChartAxisRow> axis MEMBER axis CONSTANT)

public:
    QString total = QStringLiteral("0");
    int count = 0;
    QList<ChartGridRow> grid;
    QList<ChartBarRow> bars;
    QList<ChartAxisRow> axis;

    friend bool operator==(const DailyChartRow&, const DailyChartRow&) = default;
};

class ShareBarRow {
    Q_GADGET
    QML_VALUE_TYPE(shareBar)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString count MEMBER count CONSTANT)
    // Of the largest count.
    Q_PROPERTY(double fraction MEMBER fraction CONSTANT)
    Q_PROPERTY(QString tip MEMBER tip CONSTANT)

public:
    QString label;
    QString count;
    double fraction = 0;
    QString tip;

    friend bool operator==(const ShareBarRow&, const ShareBarRow&) = default;
};

class PersonRow {
    Q_GADGET
    QML_VALUE_TYPE(personRow)
    Q_PROPERTY(QString callsign MEMBER callsign CONSTANT)
    Q_PROPERTY(bool online MEMBER online CONSTANT)
    // " ×3", or empty for one installation.
    Q_PROPERTY(QString installs MEMBER installs CONSTANT)
    Q_PROPERTY(QString version MEMBER version CONSTANT)
    Q_PROPERTY(QString system MEMBER system CONSTANT)
    Q_PROPERTY(QString since MEMBER since CONSTANT)
    // The ISO time of the last access, read against the screen's clock.
    Q_PROPERTY(QString lastSeen MEMBER lastSeen CONSTANT)

public:
    QString callsign;
    bool online = false;
    QString installs;
    QString version;
    QString system;
    QString since;
    QString lastSeen;

    friend bool operator==(const PersonRow&, const PersonRow&) = default;
};

class NpsPartRow {
    Q_GADGET
    QML_VALUE_TYPE(npsPart)
    Q_PROPERTY(QString count MEMBER count CONSTANT)
    // Of the month's three counts together.
    Q_PROPERTY(double share MEMBER share CONSTANT)
    Q_PROPERTY(QString legend MEMBER legend CONSTANT)
    // An NpsCategoryKind, as int: value types cannot carry enum properties to QML here.
    Q_PROPERTY(int style MEMBER style CONSTANT)

public:
    QString count;
    double share = 0;
    QString legend;
    int style = nps_category_kind::Detractor;

    friend bool operator==(const NpsPartRow&, const NpsPartRow&) = default;
};

class NpsMonthRow {
    Q_GADGET
    QML_VALUE_TYPE(npsMonth)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString tip MEMBER tip CONSTANT)

public:
    QString value;
    QString label;
    QString tip;

    friend bool operator==(const NpsMonthRow&, const NpsMonthRow&) = default;
};

class NpsAnswerRow {
    Q_GADGET
    QML_VALUE_TYPE(npsAnswer)
    Q_PROPERTY(int score MEMBER score CONSTANT)
    // The style of its badge, an NpsCategoryKind as int.
    Q_PROPERTY(int category MEMBER category CONSTANT)
    Q_PROPERTY(QString who MEMBER who CONSTANT)
    // The ISO time of the answer, read against the screen's clock.
    Q_PROPERTY(QString createdAt MEMBER createdAt CONSTANT)
    // " · v1.2.0", or empty.
    Q_PROPERTY(QString version MEMBER version CONSTANT)
    Q_PROPERTY(QString comment MEMBER comment CONSTANT)

public:
    int score = 0;
    int category = nps_category_kind::Detractor;
    QString who;
    QString createdAt;
    QString version;
    QString comment;

    friend bool operator==(const NpsAnswerRow&, const NpsAnswerRow&) = default;
};

class NpsSummaryRow {
    Q_GADGET
    QML_VALUE_TYPE(npsSummary)
    Q_PROPERTY(QString monthLabel MEMBER monthLabel CONSTANT)
    // Whether the current month has an entry; the split and its legend show only then.
    Q_PROPERTY(bool hasMonth MEMBER hasMonth CONSTANT)
    Q_PROPERTY(bool hasNps MEMBER hasNps CONSTANT)
    Q_PROPERTY(int nps MEMBER nps CONSTANT)
    Q_PROPERTY(QString average MEMBER average CONSTANT)
    Q_PROPERTY(QString responses MEMBER responses CONSTANT)
    // The legend: all three parts.
    Q_PROPERTY(QList<ritmora::online::NpsPartRow> parts MEMBER parts CONSTANT)
    // The split bar: the parts with answers.
    Q_PROPERTY(QList<ritmora::online::NpsPartRow> split MEMBER split CONSTANT)
    Q_PROPERTY(QList<ritmora::online::NpsMonthRow> history MEMBER history CONSTANT)
    Q_PROPERTY(QList<ritmora::online::NpsAnswerRow> latest MEMBER latest CONSTANT)

public:
    QString monthLabel;
    bool hasMonth = false;
    bool hasNps = false;
    int nps = 0;
    QString average = QStringLiteral("–");
    QString responses = QStringLiteral("0");
    QList<NpsPartRow> parts;
    QList<NpsPartRow> split;
    QList<NpsMonthRow> history;
    QList<NpsAnswerRow> latest;

    friend bool operator==(const NpsSummaryRow&, const NpsSummaryRow&) = default;
};

// The figures as rows.
QList<KpiCardRow> kpiCardRows(const std::vector<KpiFigure>& figures);
DailyChartRow dailyChartRow(const DailyChartFigures& figures);
QList<ShareBarRow> shareBarRows(const std::vector<ShareFigure>& figures);
QList<PersonRow> personRows(const std::vector<PersonFigure>& figures);
NpsSummaryRow npsSummaryRow(const NpsFigures& figures);

} // namespace ritmora::online
