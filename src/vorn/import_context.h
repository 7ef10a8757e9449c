// Where a feature of the device profile reads a Vorn file, where it puts what it finds, and the import of one
// element into one item.
#pragma once

#include "common/ppd.h"
#include "vorn/import_nodes.h"
#include "vorn/keywords.h"

#include <array>

namespace corvane {

/// A feature dictionary with what every cover, insert and exception would otherwise look up again.
struct VORNFeature {
    Dictionary dictionary;
    std::optional<FeatureDefault> fallback;
    /// Its place among the features that the import knows.
    std::size_t rank = 0;
    VORNSyntaxes syntaxes;
};

/// The dictionaries that imported settings are spread over.
enum class ItemGroup { Top, Paper, JobType, ImageShift, Highlight, Color, ColorCast, Forms };

/// What has been imported for a job, a cover, an insert or a page exception.
class ImportedItems {
public:
    /// Goes on from `collected`, whose nested dictionaries become the groups, so that what a file is silent
    /// about inside them stays as collected.
    explicit ImportedItems(JobContext scope, Dictionary collected = {});

    bool isJob() const { return scope_ == JobContext::Job; }

    /// From now on the group is part of the result, even if it stays empty.
    Dictionary& operator[](ItemGroup group);

    /// The groups nested under their keys.
    Dictionary assembled() &&;

private:
    std::optional<Dictionary>& slot(ItemGroup group) { return groups_.at(static_cast<std::size_t>(group)); }

    JobContext scope_;
    std::array<std::optional<Dictionary>, static_cast<std::size_t>(ItemGroup::Forms) + 1> groups_;
};

struct VORNImportFeatureContext {
    /// The first child of the element below which paths are looked up.
    const xmlNode* node;
    /// Of the whole document.
    VORNNodeIndex& index;
    ImportedItems& items;
    /// For the special pages, which apply them all again.
    std::span<const VORNFeature> features;
    /// Nothing when the printer takes no custom size.
    const std::optional<MediaLimits>& mediaLimits;

    const xmlNode* find(std::string_view path) const { return VORNImportGetNode(index, node, path); }
    std::vector<const xmlNode*> findAll(std::string_view path) const
    {
        return VORNImportGetNodes(index, node, path);
    }
};

struct ItemKey {
    ItemGroup group;
    const char* key;
    /// The key inside a cover, insert or page exception, where that is another.
    const char* pageKey = nullptr;
};

/// Where the value of an element goes.
struct ItemRule {
    ItemKey item;
    VORNKeywordMap keywords;
    /// Number or Name, when the item takes those as they stand.
    std::optional<SyntaxKind> literal;
    /// The key for a name, where that is not the item's own.
    const char* nameKey = nullptr;
};

/// True when the file gave the value. Otherwise the feature's default is stored, if it has one.
bool VORNImportFeatureOneToOne(const VORNFeature& feature, const VORNImportFeatureContext& context,
                               std::string_view path, const ItemRule& rule);

} // namespace corvane
