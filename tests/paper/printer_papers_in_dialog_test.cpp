// The printer's papers as the real plug-in fetches them inside the print dialog.
#include "host/print_dialog.h"
#include "platform/property_list.h"
#include "support/plugin_fixture.h"
#include "test_printers.h"

namespace corvane {
namespace {

class PrinterPapersInDialog : public PlugInTest {
protected:
    testing::AssertionResult play(int port, const QString& scenario,
                                  const QString& deviceURI = "ipp://ann:secret@127.0.0.1:%d/ipp/print")
    {
        patienceMs = 60'000;
        useOptions({"--device-uri", Format(deviceURI, port)});
        return PlugInTest::play(scenario, [this] {
            const QString output = home.path("ticket.plist");
            PrintDialog(session, BuildPath("plugins"), output).run();
            ticket() =
                Ticket(ReadPropertyList(output, read_limits::kSettings).dictionary().value_or(Dictionary()));
        });
    }
};

TEST_F(PrinterPapersInDialog, ReachTheTicketAndTheNextShowing)
{
    const RealPrinter printer("{ MEMBER keyword media-key Sky MEMBER keyword media-color blue }");
    EXPECT_TRUE(play(printer.port(), R"(
        choose KPDE 107 SetupStockLibrary
        choose KPDE 27101 "Printer Paper List"
        row KPDE 27100 Sky
        press "Add To My Paper List"
        ok
        expect KPDE 106 shows Sky
        ok
        expect closed
        expect ticket com.corvane.print.JobLevelStock/CustomName Sky
        expect ticket com.corvane.print.JobLevelStock/Color 2

        reopen
        choose KPDE 107 SetupStockLibrary
        row KPDE 27100 Sky
        expect KPDE 27110 disabled
        choose KPDE 27101 "Printer Paper List"
        expect KPDE 27124 enabled
        expect KPDE 27100 rows 1
    )"));
}

TEST_F(PrinterPapersInDialog, ComeFromAPrinterThatSpeaksOnlyTLSUnderEverySchemeThatMeansTLS)
{
    const TLSOnlyPrinter printer("{ MEMBER keyword media-key Sky MEMBER keyword media-color blue }");
    for (const QString scheme : {"ipps", "https"}) {
        EXPECT_TRUE(play(printer.port(), R"(
            choose KPDE 107 SetupStockLibrary
            choose KPDE 27101 "Printer Paper List"
            expect KPDE 27100 shows Sky
            row KPDE 27100 Sky
            press "Add To My Paper List"
            ok
            expect KPDE 106 shows Sky
        )",
                         scheme + "://ann:secret@localhost:%d/ipp/print"))
            << qPrintable(scheme);
    }
}

TEST_F(PrinterPapersInDialog, StillComeAfterAVisitToAnotherPane)
{
    ScriptedPrinter printer;
    hooks["asked"] = [&] { EXPECT_TRUE(Eventually([&] { return !printer.requests().isEmpty(); })); };
    hooks["answer"] = [&] { printer.offer({"Late"}); };
    EXPECT_TRUE(play(printer.port(), R"(
        call asked
        pane Accounting
        pane Panteo
        choose KPDE 107 SetupStockLibrary
        choose KPDE 27101 "Printer Paper List"
        call answer
        expect KPDE 27100 shows Late
    )"));
    EXPECT_THAT(printer.requests().join().toStdString(), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(PrinterPapersInDialog, AreNotAskedForWhereTheHostCannotBeToldFromThePassword)
{
    const ScriptedPrinter printer(HTTPReply(IPPReply({"Sky"})));
    EXPECT_TRUE(play(printer.port(), R"(
        choose KPDE 107 SetupStockLibrary
        choose KPDE 27101 "Printer Paper List"
        expect alert NamedPaperAddressError
        ok
        expect KPDE 27100 rows 0
        choose KPDE 27101 "Printer Paper List"
        expect alert NamedPaperAddressError
        ok
    )",
                     "ipp://ann:p@ss/word@127.0.0.1:%d/ipp/print"));
    EXPECT_THAT(printer.requests(), testing::IsEmpty());
}

} // namespace
} // namespace corvane
