// What the printer does with a job: the codes and keys of the ticket's job-type dictionary.
#pragma once

namespace corvane {

constexpr int kJobTypeNormal = 1;
constexpr int kJobTypeHold = 2;
constexpr int kJobTypeSaved = 3;
constexpr int kJobTypeSaveAndPrint = 4;
constexpr int kJobTypeFax = 5;
constexpr int kJobTypeSecurePrint = 6;
constexpr int kJobTypeDelayedPrint = 7;
constexpr int kJobTypeSampleSet = 8;
constexpr int kJobTypeBackgroundForm = 9;

// Whether a saved job is printed too.
constexpr int kSaveDispositionSave = 1;
constexpr int kSaveDispositionSaveAndPrint = 2;

// The format that a job is saved in.
constexpr int kJobFormatSinglePageTIFF = 1;
constexpr int kJobFormatMultiPageTIFF = 2;
constexpr int kJobFormatPDF = 3;
constexpr int kJobFormatFastReprint = 4;
constexpr int kJobFormatFastReprintDRI = 5;

constexpr auto kDefaultSavedJobLocation = "file:///job-repository/";

/// The keys of the dictionary keys::JobType.
namespace job_type_keys {
constexpr auto JobType = "JobType";
/// The job format.
constexpr auto MediaType = "MediaType";
constexpr auto UseJobName = "UseJobName";
constexpr auto SavedJobName = "SavedJobName";
constexpr auto SavedJobLocation = "SavedJobLocation";
constexpr auto SaveDisposition = "SaveDisposition";
constexpr auto SecurePrintPassword = "SecurePrintPassword";
/// Seconds since 1 January 1904, local time.
constexpr auto DelayedPrintTime = "DelayedPrintTime";
constexpr auto PadEnable = "PadEnable";
} // namespace job_type_keys

} // namespace corvane
