// Stands in for the Velloran plug-in, and counts its calls in the PPD that it is given.

#include <cups/ppd.h>

extern "C" __attribute__((visibility("default"))) void InvokeLocalizedPPD(ppd_file_t* ppd)
{
    ++ppd->model_number;
}
