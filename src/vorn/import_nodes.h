// Finding the elements of a Vorn file, and checking their values against the device profile.
#pragma once

#include "common/device_profile.h"

#include <libxml/tree.h>

#include <string_view>

namespace corvane {

/// The first element at a path such as ".media-col.media-type", which starts at `first` or a sibling after
/// it. Only elements on that path are entered.
const xmlNode* VORNImportGetNode(const xmlNode* first, std::string_view path);

/// The element at the path and all the elements after it: the values of a set.
std::vector<const xmlNode*> VORNImportGetNodes(const xmlNode* first, std::string_view path);

// The rest answer with nothing for a null element.

std::optional<SyntaxKind> VORNImportGetNodeSyntax(const xmlNode* element);

/// Nothing for an element without text, or with an entity that XML does not define itself.
std::optional<QString> VORNImportNodeText(const xmlNode* element);

/// The whole number that the text starts with, if it fits a ticket value.
std::optional<int> VORNImportNodeNumber(const xmlNode* element);

/// The profile's name for a keyword, or a number or name within the limits of `syntax`; otherwise absent.
Value VORNImportNodeValue(const xmlNode* element, SyntaxKind kind, const Dictionary& syntax);

/// The same, in the feature's syntax of the element's own kind.
Value VORNImportNodeValue(const xmlNode* element, const Dictionary& feature);

} // namespace corvane
