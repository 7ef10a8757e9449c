/*
 * Lets the user pick a time of day and turns it into the next moment at which the clock shows it,
 * counted in seconds since 1904.
 */
#include "paper_output/delayed_print_dialog.h"

#include "common/images.h"
#include "model/job_type.h"
#include "paper_output/paper_output_pictures.h"

namespace corvane {

namespace {

constexpr ControlID kClock{"KPDE", 21001};
constexpr ControlID kPicture{"KPDE", 21002};

constexpr int kSecondsPerDay = 86400;

} // namespace

std::int64_t LongDateTime(QDate date, QTime time)
{
    // Whole days plus the seconds since midnight: 01:00 on 2 January 1904 gives 86400 + 3600 =
    // 90000.
    return QDate(1904, 1, 1).daysTo(date) * kSecondsPerDay + QTime(0, 0).secsTo(time);
}

std::int64_t NextOccurrence(QTime time, const QDateTime& now)
{
    const std::int64_t today = LongDateTime(now.date(), time);
    // At 09:00, a choice of 08:00 means tomorrow, since 28800 is less than 32400. The current
    // second itself still counts as today.
    return today < LongDateTime(now.date(), now.time()) ? today + kSecondsPerDay : today;
}

DialogResult RunModalDelayedPrintSetup(const Bundle& bundle, std::int64_t& printTime)
{
    ModalDialog dialog(bundle, "DelayedPrint", "DelayedPrint", "How_to/m_ht_use_Delayed_Print.htm");
    // The remainder drops the date and leaves the time of day: 90000 shows as 01:00.
    dialog[kClock].setTime(QTime(0, 0).addSecs(static_cast<int>(printTime % kSecondsPerDay)));
    dialog.keep(
        ShowPictures(dialog[kPicture], [] { return QStringList{JobTypePicture(kJobTypeDelayedPrint)}; }));
    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok)
        printTime = NextOccurrence(dialog[kClock].time(), QDateTime::currentDateTime());
    return result;
}

} // namespace corvane
