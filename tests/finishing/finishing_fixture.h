// What the tests of the finishing dialogs share. They write codes as numbers, as the printer receives them.
#pragma once

#include "drive/screen.h"
#include "finishing/finishing_dialogs.h"
#include "support/plugin_fixture.h"

#include <QDialog>
#include <QPainter>

namespace corvane {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FinishingSettings. Without it a failed EXPECT_EQ would print raw bytes.
inline void PrintTo(const FinishingSettings& s, std::ostream* out)
{
    *out << Format("kind %d, staples %d %d %d, holes %d x %d, Z-fold %d, fold %d, bind %d, coil %d, "
                   "offset %d %d %d, square fold %d %d, trim %d %d %d",
                   s.finishingKind, s.staple1Position, s.staple2Position, s.centerStaplePosition,
                   s.holePunchPosition, s.holePunchCount, s.zFoldValue, s.foldValue, s.bindPosition,
                   s.coilPunchPosition, s.offsetMode, s.offsetSubsetEnabled, s.offsetPagesPerSubset,
                   s.squareFoldEnabled, s.squareFoldLevel, s.trimEnabled, s.trimLength, s.trimUnits)
                .toStdString();
}

class FinishingTest : public PlugInTest {
protected:
    /// Plays the scenario on a dialog that edits `settings`.
    template <class Dialog>
    testing::AssertionResult edit(Dialog dialog, const QString& scenario)
    {
        // The added line fails a scenario that leaves the dialog open. The dialog edits the
        // fixture's own settings, so what it stores carries over to the next edit in the same
        // test.
        return play(scenario + "\nexpect closed", [&] { dialog(bundle, settings); });
    }

    void installEveryStapleAndPunch()
    {
        // Three and four holes are installed for the left edge, yet the combination test expects
        // all four edges for each count; the two-hole features name those.
        installFeatures({"1StapleTL", "1StapleTR", "1StapleBR", "1StapleBL", "2StaplesL", "2StaplesT",
                         "2StaplesR", "2StaplesB", "1StapleL", "1StapleT", "1StapleR", "1StapleB",
                         "2HolePunchL", "2HolePunchT", "2HolePunchR", "2HolePunchB", "3HolePunchL",
                         "4HolePunchL", "ZFoldHalfLeft"});
    }

    void setPaper(const Value& name, const Value& rect = Array{0.0, 0.0, 792.0, 612.0})
    {
        // The rect is top, left, bottom, right in points, so 792 is the paper's length. The whole
        // page format ticket is replaced.
        const Dictionary paper{{keys::PMPaperName, name}, {keys::PMUnadjustedPaperRect, rect}};
        session.tickets[kPageFormatTicket] = Ticket({{keys::PaperInfoTicket, paper}});
    }

    /// For hooks.
    static Control shown(ControlID id) { return Control(FrontWindow())[id]; }

    /// A hook that checks that the pane draws these pictures of the bundle, the first at the bottom.
    static std::function<void()> expectPictures(ControlID pane, const QStringList& layers)
    {
        // Captures by copy, because the hook runs after this function has returned. The pane is
        // looked up at that time, in the front window.
        return [=] {
            const auto paint = [&](const std::function<void(DrawEvent&)>& draw) {
                QImage image(shown(pane).frame().size(), QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                DrawEvent event{shown(pane), painter, image.rect()};
                draw(event);
                painter.end();
                return image;
            };
            const QImage expected = paint([&](DrawEvent& event) {
                for (const QString& name : layers) {
                    // A missing picture is reported by name, which the comparison below could not
                    // do.
                    EXPECT_FALSE(ImageImportManager::componentForFilename(name).isNull()) << qPrintable(name);
                    DrawImage(name, event);
                }
            });
            // Both are drawn into white images of equal size, so they can be compared pixel by
            // pixel.
            EXPECT_TRUE(paint([](DrawEvent& event) { Send(event.control, event); }) == expected)
                << "pane " << pane.id << " does not show " << qPrintable(layers.join(", "));
        };
    }

    FinishingSettings settings;
};

} // namespace corvane
