// Which pictures stand beside the Paper/Output panel's controls. An empty name is no picture.
#pragma once

#include "model/finishing.h"

#include <QStringList>

namespace corvane {

QString JobTypePicture(int jobType);
QString JobFormatPicture(int jobFormat);
QString JobColorPicture(int outputColor);
QString OfficeStaplePicture(int position);
QString OfficeHolePunchPicture(int holes);

/// The layers of the finishing picture, the lowest first.
QStringList FinishingPictures(const FinishingSettings& finishing);

} // namespace corvane
