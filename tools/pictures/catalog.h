// What a picture is, and the families of pictures that make up the two bundles.
#pragma once

#include "canvas.h"

#include <vector>

namespace corvane::pictures {

using Drawing = std::function<void(Canvas&)>;

// What lies under a picture when it is shown. A GIF's soft edges are blended with it beforehand.
enum class Backdrop { Window, WhitePaper, AnyPaper };

constexpr QSize kOrdinarySize{64, 64};

struct Picture {
    QString fileName; // Its suffix decides the format.
    Drawing draw;
    QSize size = kOrdinarySize;
    Backdrop backdrop = Backdrop::Window;
};

using Pictures = std::vector<Picture>;

Pictures brandPictures();
Pictures buttonPictures();
Pictures finishingPictures();
Pictures foldPictures();
Pictures imageOptionsPictures();
Pictures jobPictures();
Pictures paperPictures();
Pictures specialPagesPictures();

Pictures accountingPictures();

} // namespace corvane::pictures
