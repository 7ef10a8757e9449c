/*
 * Holds what is imported for a job, cover, insert or page exception as one dictionary per group,
 * and stores single elements into them. The constructor splits an existing dictionary into groups,
 * VORNImportFeatureOneToOne fills them rule by rule, and assembled() nests them under their keys
 * again. One table of group keys steers both the splitting and the nesting, read in opposite
 * directions.
 */
#include "vorn/import_context.h"

#include "common/keys.h"
#include "model/exception_page.h"

#include <iterator>

namespace corvane {

namespace {

constexpr std::pair<ItemGroup, ItemKey> kGroupKeys[] = {
    // First, because it goes into the colour options.
    {ItemGroup::ColorCast, {ItemGroup::Color, color_keys::ColorCast}},
    {ItemGroup::Color, {ItemGroup::Top, keys::FullColorOptions, page_keys::FullColorOptionsPage}},
    {ItemGroup::Paper, {ItemGroup::Top, keys::JobLevelStock, page_keys::Stock}},
    {ItemGroup::JobType, {ItemGroup::Top, keys::JobType}},
    {ItemGroup::ImageShift, {ItemGroup::Top, keys::ImageShiftOptionsJob, keys::ImageShiftOptionsPage}},
    {ItemGroup::Highlight,
     {ItemGroup::Top, keys::HighlightColorOptionsJob, page_keys::HighlightColorOptionsPage}},
    {ItemGroup::Forms, {ItemGroup::Top, keys::BackgroundFormsOptions}},
};

// Without a pageKey the job's key serves in every scope: paper goes under page_keys::Stock in a
// cover, while the job type keeps keys::JobType.
const char* KeyIn(const ImportedItems& items, const ItemKey& item)
{
    return item.pageKey && !items.isJob() ? item.pageKey : item.key;
}

// Refuses a keyword that the rule's map lacks, and a number or name unless the rule's literal is
// that kind. The group is created even then.
bool Store(ImportedItems& items, const ItemRule& rule, SyntaxKind kind, const Value& value)
{
    Dictionary& target = items[rule.item.group];
    const char* key = KeyIn(items, rule.item);
    if (kind == SyntaxKind::Keyword) {
        const auto ticketValue = VORNConvertKeyword(rule.keywords, value.string().value_or(QString()));
        if (ticketValue)
            target.set(key, *ticketValue);
        return ticketValue.has_value();
    }
    if (kind != rule.literal)
        return false;
    target.set(kind == SyntaxKind::Name && rule.nameKey ? rule.nameKey : key, value);
    return true;
}

bool StoreElement(const VORNSyntaxes& syntaxes, ImportedItems& items, const ItemRule& rule,
                  const xmlNode* element)
{
    const auto kind = VORNImportGetNodeSyntax(element);
    const Value value = VORNImportNodeValue(element, syntaxes);
    if (!kind || value.isAbsent())
        return false;
    // A name that the feature knows under a keyword goes through the keyword map, so the ticket
    // gets the mapped value rather than the text.
    const Value keyword =
        kind == SyntaxKind::Name ? syntaxes.keywordForName(value.string().value_or(QString())) : Value();
    return keyword.isAbsent() ? Store(items, rule, *kind, value)
                              : Store(items, rule, SyntaxKind::Keyword, keyword);
}

} // namespace

ImportedItems::ImportedItems(JobContext scope, Dictionary collected) : scope_(scope)
{
    slot(ItemGroup::Top) = std::move(collected);
    // Outer groups first, so that the colour cast is found in the colour options.
    for (auto entry = std::rbegin(kGroupKeys); entry != std::rend(kGroupKeys); ++entry) {
        const auto& [group, place] = *entry;
        // Read through slot(), since operator[] would create the outer group and so make it part
        // of the result.
        const std::optional<Dictionary>& outer = slot(place.group);
        if (auto nested = outer ? (*outer)[KeyIn(*this, place)].dictionary() : std::nullopt)
            slot(group) = std::move(nested);
    }
}

Dictionary& ImportedItems::operator[](ItemGroup group)
{
    std::optional<Dictionary>& dictionary = slot(group);
    return dictionary ? *dictionary : dictionary.emplace();
}

Dictionary ImportedItems::assembled() &&
{
    for (const auto& [group, place] : kGroupKeys) {
        // A colour cast without colour options creates the Color group here, and the next round
        // nests that group in Top.
        if (const auto& dictionary = slot(group))
            (*this)[place.group].set(KeyIn(*this, place), *dictionary);
    }
    return std::move((*this)[ItemGroup::Top]);
}

bool VORNImportFeatureOneToOne(const VORNFeature& feature, const VORNImportFeatureContext& context,
                               std::string_view path, const ItemRule& rule)
{
    // A group that the file says nothing about still replaces the job's.
    context.items[rule.item.group];
    if (StoreElement(feature.syntaxes, context.items, rule, context.find(path)))
        return true;
    // The default is stored, yet the result is false, so that callers can tell it from a value of
    // the file.
    if (feature.fallback)
        Store(context.items, rule, feature.fallback->kind, feature.fallback->value);
    return false;
}

} // namespace corvane
