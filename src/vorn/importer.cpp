#include "vorn/importer.h"

#include "common/keys.h"
#include "model/ticket_fields.h"
#include "vorn/import_features.h"

#include <libxml/parser.h>

namespace corvane {

namespace {

struct DocumentDeleter {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

std::unique_ptr<xmlDoc, DocumentDeleter> Parse(const QByteArray& xml)
{
    // Without XML_PARSE_NOENT and XML_PARSE_DTDLOAD, the parser opens nothing that a document names.
    constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;
    if (!std::in_range<int>(xml.size()))
        return nullptr;
    return {xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, nullptr, kOptions), {}};
}

void ApplyFeatures(const std::vector<Dictionary>& features, const xmlNode* attributes,
                   const MediaLimits& limits, ImportedItems& items)
{
    const std::vector<VORNFeature> ordered = OrderVORNFeatures(features);
    for (const VORNFeature& feature : ordered)
        VORNImportFeature(feature, {attributes->children, items, ordered, limits});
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
    return profile;
}

std::variant<Dictionary, VORNImportError> VORNImportFromMemory(const QByteArray& xml,
                                                               const VORNImportProfile& profile)
{
    const auto document = Parse(xml);
    if (!document)
        return VORNImportError::NotWellFormed;
    const xmlNode* root = xmlDocGetRootElement(document.get());
    const xmlNode* jobTemplate = VORNImportGetNode(root, ".vorn.job-template-attributes");
    const xmlNode* operation = VORNImportGetNode(root, ".vorn.vorn-operation-attributes");
    if (!jobTemplate)
        return VORNImportError::NotAJobTicket;

    ImportedItems imported(JobContext::Job);
    ApplyFeatures(profile.features, jobTemplate, profile.mediaLimits, imported);
    ApplyFeatures(profile.operationFeatures, operation ? operation : jobTemplate, profile.mediaLimits,
                  imported);

    Dictionary items = std::move(imported).assembled();
    ComputeFinishingOptionKey(items);
    // The Paper/Output panel follows the printing system's item, and would put its old value back.
    if (const auto sides = NumberIfSet(items[keys::FinishingDuplex]))
        items.set(keys::PMDuplexing, *sides);
    return items;
}

} // namespace corvane
