/*
 * Keeps a registry that each PaperUse joins when constructed and leaves when destroyed, and
 * gathers the job's papers by calling their functions in the order of PaperUser.
 */
#include "paper/papers_in_use.h"

#include <map>

namespace corvane {

namespace {

std::multimap<PaperUser, const PaperUse*> gUses;

} // namespace

PaperUse::PaperUse(PaperUser user, Papers papers) : papers_(std::move(papers))
{
    gUses.emplace(user, this);
}

PaperUse::~PaperUse()
{
    // Compares addresses, since several uses may share one user.
    std::erase_if(gUses, [this](const auto& use) { return use.second == this; });
}

std::vector<Stock> PapersInUse()
{
    std::vector<Stock> all;
    for (const auto& [user, use] : gUses)
        std::ranges::move(use->papers_(), std::back_inserter(all));
    return all;
}

} // namespace corvane
