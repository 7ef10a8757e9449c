// Finding the elements of a Vorn file, and checking their values against the device profile.
#pragma once

#include "common/device_profile.h"

#include <QHash>

#include <libxml/tree.h>

#include <memory>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace corvane {

/// Far more than any job ticket holds at once: the elements, texts, comments and declarations of a job with
/// tens of thousands of special pages, each with a paper and some settings of its own.
constexpr std::size_t kMostVORNNodes = 2'000'000;
/// The different names of elements and attributes, and short blank texts, that a file may use. Ours use about
/// three hundred; libxml2 spends time in the square of their number once they are some hundred thousand.
constexpr std::size_t kMostVORNNames = 10'000;

/// Many times what the longest jobs have, and about what an import can take within a few seconds: each page
/// brings all the settings that a special page can have.
constexpr std::size_t kMostVORNSpecialPages = 50'000;

enum class VORNImportError { NotWellFormed, NotAJobTicket, TooManyNodesOrNames, TooManySpecialPages };

struct VORNDocumentDeleter {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using VORNDocument = std::unique_ptr<xmlDoc, VORNDocumentDeleter>;

/// The document as far as the look-ups below can see it, which is all that an import reads: no text, comment
/// or reference beside the child elements of an element, and of an element's attributes only the syntax that
/// VORNImportGetNodeSyntax() answers. So a document's tree costs about what its elements and their texts do.
/// Nothing outside the bytes is read: no document type definition and no external entity.
std::variant<VORNDocument, VORNImportError> VORNReadDocument(const QByteArray& xml);

/// A long list of siblings, indexed by name the first time that it is searched, so that each look-up costs
/// what it finds rather than what stands beside it. The index holds on to the names of the document, and must
/// not outlive it.
class VORNNodeIndex {
    friend const xmlNode* VORNImportGetNode(VORNNodeIndex& index, const xmlNode* first,
                                            std::string_view path);

    struct Named {
        /// Among the siblings, for the order of elements whose names differ.
        std::size_t position;
        const xmlNode* element;
    };
    using Siblings = std::unordered_map<std::string_view, std::vector<Named>>;

    /// Nothing for a list so short that a look at each of its elements costs no more than the index.
    const Siblings* indexed(const xmlNode* first);
    const xmlNode* findIn(const Siblings& siblings, std::string_view path);

    std::unordered_map<const xmlNode*, Siblings> lists_;
};

/// Finds the first element at a path such as ".media-col.media-type", which starts at `first` or a sibling
/// after it; only elements on that path are entered.
const xmlNode* VORNImportGetNode(VORNNodeIndex& index, const xmlNode* first, std::string_view path);
/// The element at the path and all the elements after it: the values of a set.
std::vector<const xmlNode*> VORNImportGetNodes(VORNNodeIndex& index, const xmlNode* first,
                                               std::string_view path);

/// What a feature of the device profile accepts of each syntax, read from it once rather than for each
/// element.
class VORNSyntaxes {
public:
    explicit VORNSyntaxes(const Dictionary& feature);

    /// Nothing when the feature has no syntax of the kind.
    const Dictionary* of(SyntaxKind kind) const;

    /// The profile's name for the keyword that a file spells so; absent when there is none.
    Value keyword(const QString& spelling) const;
    /// The keyword that a name stands for, as the names of the built-in colour profiles do; absent for any
    /// other.
    Value keywordForName(const QString& name) const;

    /// Within the limits of the Number and Name syntaxes.
    bool admits(double number) const;
    bool admits(const QString& name) const;

private:
    std::array<std::optional<Dictionary>, 3> syntaxes_;
    QHash<QString, QString> keywords_;
    QHash<QString, Value> namedKeywords_;
    std::optional<double> minimum_, maximum_;
    std::optional<std::int64_t> length_;
    /// Sorted; nothing when every character is allowed.
    std::optional<std::vector<char32_t>> characters_;
};

// The rest answer with nothing for a null element.

std::optional<SyntaxKind> VORNImportGetNodeSyntax(const xmlNode* element);

/// Nothing for an element without text, or with an entity that XML does not define itself.
std::optional<QString> VORNImportNodeText(const xmlNode* element);

/// The whole number that the text starts with, if it fits a ticket value.
std::optional<int> VORNImportNodeNumber(const xmlNode* element);

/// The profile's name for a keyword, or a number or name within the limits of the feature's syntax of the
/// element's own kind; otherwise absent.
Value VORNImportNodeValue(const xmlNode* element, const VORNSyntaxes& syntaxes);

} // namespace corvane
