#include "vorn/importer.h"

#include "common/keys.h"
#include "model/ticket_fields.h"
#include "platform/xml_scan.h"
#include "vorn/import_features.h"

namespace corvane {

namespace {

void ApplyFeatures(const std::vector<Dictionary>& features, const xmlNode* attributes, VORNNodeIndex& index,
                   const std::optional<MediaLimits>& limits, ImportedItems& items)
{
    const std::vector<VORNFeature> ordered = OrderVORNFeatures(features);
    for (const VORNFeature& feature : ordered)
        VORNImportFeature(feature, {attributes->children, index, items, ordered, limits});
}

bool PrinterHasBin(int destination)
{
    const auto choice = PPDChoiceForTicketValue(ppd_keywords::OutputBin, destination);
    return choice && PPDCopyChoiceText(PPDGetCurrent(), ppd_keywords::OutputBin, *choice);
}

/// Of the bins that a file does not tell apart, takes one that the printer has, so that the Paper/Output
/// panel shows a bin that can be chosen there rather than one the printer lacks.
void ChooseOwnBin(Dictionary& items, const std::vector<int>& outputBins)
{
    const auto imported = NumberIfSet(items[keys::FinishingOutputDestination]);
    if (!imported)
        return;
    const auto keywordOf = [](int bin) { return VORNConvertKeyword(VORNOutputDestinationMap, bin); };
    const auto own = std::ranges::find(outputBins, keywordOf(*imported), keywordOf);
    if (own != outputBins.end())
        items.set(keys::FinishingOutputDestination, *own);
}

} // namespace

VORNImportProfile CurrentVORNImportProfile()
{
    VORNImportProfile profile{
        KDPGetFeaturesWithPropertyAndValue(profile_keys::VORN, true), {}, GetMediaLimits()};
    for (const char* name : {"JobName", "SenderName"}) {
        if (const auto feature = KDPGetFeature(name))
            profile.operationFeatures.push_back(*feature);
    }
    for (const VORNKeyword& bin : VORNOutputDestinationMap) {
        if (PrinterHasBin(bin.value))
            profile.outputBins.push_back(bin.value);
    }
    return profile;
}

std::variant<Dictionary, VORNImportError>
VORNImportFromMemory(const QByteArray& xml, const VORNImportProfile& profile, Dictionary collected)
{
    // No job ticket has so many attributes, and the parser would spend time in the square of their number.
    if (HasCrowdedElement(xml))
        return VORNImportError::NotAJobTicket;
    auto read = VORNReadDocument(xml);
    if (const auto* error = std::get_if<VORNImportError>(&read))
        return *error;
    const VORNDocument document = std::move(std::get<VORNDocument>(read));
    const xmlNode* root = xmlDocGetRootElement(document.get());
    VORNNodeIndex index;
    const xmlNode* jobTemplate = VORNImportGetNode(index, root, ".vorn.job-template-attributes");
    const xmlNode* operation = VORNImportGetNode(index, root, ".vorn.vorn-operation-attributes");
    // Well-formed XML of some other kind is no job ticket: importing it would only put the profile's defaults
    // over what the user has set.
    if (!jobTemplate)
        return VORNImportError::NotAJobTicket;
    if (VORNCountSpecialPages(index, jobTemplate->children) > kMostVORNSpecialPages)
        return VORNImportError::TooManySpecialPages;

    ImportedItems imported(JobContext::Job, std::move(collected));
    ApplyFeatures(profile.features, jobTemplate, index, profile.mediaLimits, imported);
    ApplyFeatures(profile.operationFeatures, operation ? operation : jobTemplate, index, profile.mediaLimits,
                  imported);

    Dictionary items = std::move(imported).assembled();
    ComputeFinishingOptionKey(items);
    ChooseOwnBin(items, profile.outputBins);
    // The Paper/Output panel follows the printing system's item, and would put its old value back. An earlier
    // file's item goes with the printer default, so that a later file prints as it would alone.
    items.set(keys::PMDuplexing, ValueIfSet(NumberIfSet(items[keys::FinishingDuplex])));
    return items;
}

} // namespace corvane
