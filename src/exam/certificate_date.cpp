/*
 * Parses the stored instant and hands its local calendar day to the pt-BR formatters; unreadable
 * text becomes an invalid date and then an empty string.
 */
#include "exam/certificate_date.h"

#include "exam/certificate_files.h"

#include <QDateTime>

namespace ritmora::exam {

namespace {

QDate localDate(std::string_view isoDate) {
    const QString text = QString::fromUtf8(isoDate.data(), qsizetype(isoDate.size()));
    QDateTime instant = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!instant.isValid())
        instant = QDateTime::fromString(text, Qt::ISODate);
    // Converting before taking the day matters near midnight: 01:00 UTC on 6 March is still 5
    // March at UTC-3.
    return instant.isValid() ? instant.toLocalTime().date() : QDate();
}

} // namespace

std::string formatCertificateDate(std::string_view isoDate) {
    const QDate date = localDate(isoDate);
    return date.isValid() ? longPtBrDate(date.year(), date.month(), date.day()) : std::string();
}

std::string formatCertificateNumericDate(std::string_view isoDate) {
    const QDate date = localDate(isoDate);
    return date.isValid() ? numericPtBrDate(date.year(), date.month(), date.day()) : std::string();
}

} // namespace ritmora::exam
