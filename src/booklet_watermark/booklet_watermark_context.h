// The settings of the Booklet/Watermark panel, and their way to and from the tickets.
#pragma once

#include "common/watermark_data.h"
#include "model/background_forms_options.h"
#include "model/finishing.h"
#include "model/watermark_options.h"
#include "platform/printing.h"

#include <QSizeF>

namespace corvane {

struct BookletWatermarkContext {
    /// Only the booklet's fields and `foldValue` are this panel's.
    FinishingSettings booklet{.bookletDrawOutlines = kBookletOutlinesOff};
    bool bookletLayoutAllowed = true;
    /// Whether the user has worked on the booklet here since it was read. Writing a booklet also changes
    /// settings of other panels, which looking at it must not do.
    bool bookletEdited = false;

    BackgroundFormsOptions backgroundForms;

    QStringList listOfWatermarks;
    /// One of that list, or empty for no watermark.
    QString watermarkName;
    int watermarkLayer = kWatermarkBlend;
    int watermarkPages = kWatermarkAllPages;
    QSizeF pagePoints;
};

/// The page as it is read: wider than high in landscape. Nothing when the ticket gives no sensible size.
std::optional<QSizeF> ReadPageSize(const Ticket& pageFormat);

void ReadBookletWatermarkSettings(const Ticket& ticket, BookletWatermarkContext& context);

/// The layout, the fold and what follows from them for two-sided printing, the finishing and the covers.
/// The finishing changes only with the fold.
void WriteBooklet(Ticket& ticket, const FinishingSettings& booklet);

/// Changes only what concerns the existing form. The name of a new form is the Paper/Output panel's.
void WriteBackgroundForm(Ticket& ticket, const BackgroundFormsOptions& options);

/// Also stores the font of a text watermark in the watermark file.
void WriteWatermark(Ticket& ticket, const BookletWatermarkContext& context);

/// Chooses the saved watermark of that name, whatever its case, or else none.
void ChooseWatermark(BookletWatermarkContext& context, const QString& name);

/// The chosen watermark on the job's page, and a blank record when there is none. A text is laid out on that
/// page, and saved so.
WatermarkData LoadChosenWatermark(const BookletWatermarkContext& context);

} // namespace corvane
