// How the panels tell the named-paper dialog which papers the job uses.
#pragma once

#include "model/stock.h"

#include <functional>
#include <vector>

namespace corvane {

/// In the order in which their papers are listed.
enum class PaperUser { Job, SpecialPages };

/// While it lives, PapersInUse() asks its function. A panel keeps one as a member.
class PaperUse {
public:
    using Papers = std::function<std::vector<Stock>()>;

    PaperUse(PaperUser user, Papers papers);
    PaperUse(const PaperUse&) = delete;
    PaperUse& operator=(const PaperUse&) = delete;
    ~PaperUse();

private:
    friend std::vector<Stock> PapersInUse();

    Papers papers_;
};

std::vector<Stock> PapersInUse();

} // namespace corvane
