// The pictures that stand beside the image settings. An empty name is no picture.
#pragma once

#include "model/invert_image.h"

namespace corvane {

QString AntialiasingPicture(int antialiasing);
/// For the job's screen, which shows as the default when it is not known.
QString HalftonePicture(int halftoneScreen);
/// For a screen that is known to be one: the line screen, the stochastic one, or a dot screen.
QString ScreenPicture(int halftoneScreen);
QString ResolutionPicture(int resolution);
QString InvertImagePicture(const II_Options& options);

} // namespace corvane
