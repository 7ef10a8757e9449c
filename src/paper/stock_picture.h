// The picture of a paper: a sheet of its kind and colour, with marks for what else is special about it.
#pragma once

#include "model/stock.h"
#include "platform/events.h"

namespace corvane {

/// The file names of the picture's layers, the first at the bottom.
QStringList StockPictures(const Stock& stock);

/// Lets a pane without a paper menu show a paper, which must outlive the handlers.
EventHandlers ShowStockPicture(const Control& pane, const Stock& stock);

} // namespace corvane
