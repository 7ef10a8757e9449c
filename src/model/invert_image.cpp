#include "model/invert_image.h"

namespace corvane {

void InvertImageSetOptionsFromTicket(II_Options& options, const Dictionary& ticket)
{
    options.negativeImage = ticket[invert_keys::NegativeImage].integer().value_or(0) != 0;
    options.mirrorImage = ticket[invert_keys::MirrorImage].integer().value_or(0) != 0;
}

Dictionary InvertImageCreateTicketFromOptions(const II_Options& options)
{
    return {{invert_keys::NegativeImage, options.negativeImage ? 1 : 0},
            {invert_keys::MirrorImage, options.mirrorImage ? 1 : 0}};
}

} // namespace corvane
