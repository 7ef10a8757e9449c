// The keys of the plug-ins' print-settings items, and the creators that they are written under.
#pragma once

#include "platform/printing.h"

namespace corvane::creators {
// These are character pointers, so == between two of them compares addresses. Compare them through
// QString or std::string_view.
constexpr auto PrintingManager = "com.corvane.printingmanager";
constexpr auto Print = "com.corvane.print";
constexpr auto K = "K";
// Neither this text nor the one above starts with keys::Prefix, so that prefix does not recognise
// their items.
constexpr auto Import = "CORVANE";
// Outside "com.corvane" as well, although the accounting keys at the end of this header do start
// with it.
constexpr auto Accounting = "com.pmvendor.printingmanager";
} // namespace corvane::creators

namespace corvane::keys {

/// What the keys of both plug-ins start with.
constexpr auto Prefix = "com.corvane";

// Written by the shell.
constexpr auto ClientComputerName = "com.corvane.print.ClientInformation.ComputerName";
// The constants can be renamed freely, but their texts cannot: an item written under the old text
// would no longer be found under a new one.
constexpr auto ClientIPAddress = "com.corvane.print.ClientInformation.IPAddress";
constexpr auto ClientUserName = "com.corvane.print.ClientInformation.UserName";
// The controller's two items have a level of their own, "ControllerInformation", beside the
// client's "ClientInformation". The constants leave that level out of their names.
constexpr auto ControllerFamily = "com.corvane.print.ControllerInformation.ControllerFamily";
constexpr auto ControllerVersion = "com.corvane.print.ControllerInformation.ControllerVersion";
// Directly below "com.corvane.print", without a level for the client or the controller, and
// distinct from AdvancedRotateImage180 further down.
constexpr auto RotateBooklet180Degrees = "com.corvane.print.RotateBooklet180Degrees";
constexpr auto VORNOptions = "com.corvane.print.VORNOptions";

// Paper and output.
constexpr auto FinishingBindValue = "com.corvane.print.FinishingBindValue";
// In this group the last part of the text is the constant's own name, so either can be found by
// searching for the other.
constexpr auto FinishingCoilPunchValue = "com.corvane.print.FinishingCoilPunchValue";
constexpr auto FinishingCustom = "com.corvane.print.FinishingCustom";
constexpr auto FinishingDuplex = "com.corvane.print.FinishingDuplex";
constexpr auto FinishingFoldValue = "com.corvane.print.FinishingFoldValue";
constexpr auto FinishingHolePunchOptions = "com.corvane.print.FinishingHolePunchOptions";
// A separate item from FinishingHolePunchOptions; setting one does not set the other.
constexpr auto FinishingHolePunchValue = "com.corvane.print.FinishingHolePunchValue";
// This text is also the beginning of the two keys that follow, so a search by beginning would
// return all three. Compare the whole key.
constexpr auto FinishingOffset = "com.corvane.print.FinishingOffset";
constexpr auto FinishingOffsetEnableSubset = "com.corvane.print.FinishingOffsetEnableSubset";
constexpr auto FinishingOffsetPagesPerSubset = "com.corvane.print.FinishingOffsetPagesPerSubset";
constexpr auto FinishingOptions = "com.corvane.print.FinishingOptions";
constexpr auto FinishingOutputColor = "com.corvane.print.FinishingOutputColor";
constexpr auto FinishingOutputDestination = "com.corvane.print.FinishingOutputDestination";
constexpr auto FinishingSlipSheet = "com.corvane.print.FinishingSlipSheet";
constexpr auto FinishingSquareFoldValue = "com.corvane.print.FinishingSquareFoldValue";
// The three staple keys divide as the staple names in features.h do: one staple, two staples, and
// one in the centre of an edge.
constexpr auto FinishingStaple1Value = "com.corvane.print.FinishingStaple1Value";
constexpr auto FinishingStaple2Value = "com.corvane.print.FinishingStaple2Value";
constexpr auto FinishingStapleCenterValue = "com.corvane.print.FinishingStapleCenterValue";
constexpr auto FinishingTrimLengthValue = "com.corvane.print.FinishingTrimLengthValue";
// Separate from FinishingFoldValue, so code that clears or copies the fold has to handle both
// keys.
constexpr auto FinishingZFoldValue = "com.corvane.print.FinishingZFoldValue";
constexpr auto JobLevelStock = "com.corvane.print.JobLevelStock";
constexpr auto JobType = "com.corvane.print.JobType";
constexpr auto NoOfPads = "com.corvane.print.NoOfPads";
constexpr auto PadBackCover = "com.corvane.print.PadBackCover";
constexpr auto PadLevelStock = "com.corvane.print.PadLevelStock";
// "Pads" is plural in the text too, and a key typed by hand as "PagesPerPad" would match nothing.
constexpr auto PagesPerPads = "com.corvane.print.PagesPerPads";

// Booklets, watermarks and background forms.
constexpr auto BackgroundFormsOptions = "com.corvane.print.BackgroundFormsOptions";
constexpr auto BookletDrawOutlines = "com.corvane.print.BookletDrawOutlines";
constexpr auto BookletFoldStaple = "com.corvane.print.BookletFoldStaple";
constexpr auto BookletForceNewSize = "com.corvane.print.BookletForceNewSize";
constexpr auto BookletLayout = "com.corvane.print.BookletLayout";
constexpr auto Creep = "com.corvane.print.Creep";
constexpr auto Gutter = "com.corvane.print.Gutter";
// The watermark keys have a level of their own, "watermark", in lower case, and the constants
// carry that word in front instead. FirstPageOnly, for example, is not found directly below
// "com.corvane.print".
constexpr auto WatermarkFirstPageOnly = "com.corvane.print.watermark.FirstPageOnly";
constexpr auto WatermarkOption = "com.corvane.print.watermark.Option";
constexpr auto WatermarkSubsetFontName = "com.corvane.print.watermark.SubsetFontName";
// The word stands twice, first as the level in lower case and then as the item with a capital.
// Keys are case-sensitive text, so both spellings matter.
constexpr auto Watermark = "com.corvane.print.watermark.Watermark";

// Special pages.
constexpr auto BackCover = "com.corvane.print.SpecialPages.BackCover";
// "SpecialPages" appears in the texts but not in the constants' names. A search for it finds this
// group's four keys.
constexpr auto ExceptionList = "com.corvane.print.SpecialPages.ExceptionList";
constexpr auto FrontCover = "com.corvane.print.SpecialPages.FrontCover";
constexpr auto InsertList = "com.corvane.print.SpecialPages.InsertList";

// Image options.
constexpr auto Antialiasing = "com.corvane.print.Antialiasing";
constexpr auto FullColorOptions = "com.corvane.print.FullColorOptions";
constexpr auto HalftoneScreen = "com.corvane.print.HalftoneScreen";
// The endings Job and Page tell two separate items apart; there is no key for the part that they
// share.
constexpr auto ImageShiftOptionsJob = "com.corvane.print.ImageShiftOptionsJob";
constexpr auto ImageShiftOptionsPage = "com.corvane.print.ImageShiftOptionsPage";
constexpr auto InvertImageOptions = "com.corvane.print.InvertImageOptions";
constexpr auto Resolution = "com.corvane.print.Resolution";

// Job notes.
constexpr auto JobNotesAdditionalInfo = "com.corvane.print.JobNotesAdditionalInfo";
constexpr auto JobNotesJobName = "com.corvane.print.JobNotesJobName";
constexpr auto JobNotesMessage = "com.corvane.print.JobNotesMessage";
constexpr auto JobNotesRecipient = "com.corvane.print.JobNotesRecipient";
constexpr auto JobNotesRecipientUseLoginName = "com.corvane.print.JobNotesRecipientUseLoginName";
constexpr auto JobNotesSenderName = "com.corvane.print.JobNotesSenderName";
constexpr auto JobNotesSenderUseLoginName = "com.corvane.print.JobNotesSenderUseLoginName";
constexpr auto JobNotesSheetMessage = "com.corvane.print.JobNotesSheetMessage";
constexpr auto JobNotesUseJobName = "com.corvane.print.JobNotesUseJobName";

// Advanced.
constexpr auto AdvancedBookletLayoutOrderStr = "com.corvane.print.AdvancedBookletLayoutOrderStr";
// In this group "Advanced" belongs to the text where the constant has it, as here, and is absent
// from the others, such as EmitVORN.
constexpr auto AdvancedRotateImage180 = "com.corvane.print.AdvancedRotateImage180";
constexpr auto EmitVORN = "com.corvane.print.EmitVORN";
constexpr auto OPIPrescan = "com.corvane.print.OPIPrescan";
// The constant and its text are spelled alike, letter for letter. Changing the text would cut the
// link to items already written under it.
constexpr auto OPISubsitution = "com.corvane.print.OPISubsitution";
constexpr auto PagesToPrintFrom = "com.corvane.print.PagesToPrintFrom";
constexpr auto PagesToPrintSelected = "com.corvane.print.PagesToPrintSelected";
// The range takes three items: this one, PagesToPrintFrom and PagesToPrintSelected. Code that
// copies or resets it has to treat them together.
constexpr auto PagesToPrintTo = "com.corvane.print.PagesToPrintTo";

// Exchanged with Vorn job tickets, though no panel sets them.
constexpr auto HighlightColorOptionsJob = "com.corvane.print.HighlightColorOptionsJob";
// Like its neighbours, it has the usual "com.corvane.print" beginning, so nothing in the text
// shows that it is without a panel.
constexpr auto LightenDarken = "com.corvane.print.LightenDarken";
constexpr auto OutputOrder = "com.corvane.print.OutputOrder";
constexpr auto PresselEmulation = "com.corvane.print.PresselEmulation";
constexpr auto TonerSaver = "com.corvane.print.TonerSaver";

// Accounting.
constexpr auto AccountingSystem = "com.corvane.Act.vorn.On";
// The accounting keys start with "com.corvane.Act.vorn", not "com.corvane.print". A filter on the
// latter passes them over, while one on Prefix takes them in.
constexpr auto AccountingPrompt = "com.corvane.Act.vorn.Prm";
// The endings are short codes that cannot be worked out from the constants. The two mask keys end
// in CU and CA, and the IDs themselves in UID and AID.
constexpr auto AccountingMaskUserID = "com.corvane.Act.vorn.CU";
constexpr auto AccountingMaskAccountID = "com.corvane.Act.vorn.CA";
constexpr auto AccountingAccountType = "com.corvane.Act.vorn.AT";
constexpr auto AccountingEnterAtDevice = "com.corvane.Act.vorn.EAD";
// The code does not follow the constant's initials here, as EAD does for AccountingEnterAtDevice
// above.
constexpr auto AccountingAuxiliaryInterface = "com.corvane.Act.vorn.ZVI";
constexpr auto AccountingUserID = "com.corvane.Act.vorn.UID";
constexpr auto AccountingAccountID = "com.corvane.Act.vorn.AID";

} // namespace corvane::keys
