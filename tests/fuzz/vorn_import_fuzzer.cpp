// Any bytes as a Vorn job ticket, imported for a printer that has the sample device profile and every bin.
#include "common/device_profile.h"
#include "common/pde.h"
#include "fuzz_input.h"
#include "vorn/importer.h"
#include "vorn/keywords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

/// A bundle whose resources are those of the source tree, so that the device profile is the one we ship.
corvane::VORNImportProfile& Profile()
{
    using namespace corvane;
    static VORNImportProfile profile = [] {
        static const QTemporaryDir folder;
        const QString resources = SOURCE_DIR "/resources/panteo";
        QDir().mkpath(folder.filePath("Panteo.plugin/Contents"));
        QFile::link(resources + "/Info.plist", folder.filePath("Panteo.plugin/Contents/Info.plist"));
        QFile::link(resources, folder.filePath("Panteo.plugin/Contents/Resources"));
        gBundle = Bundle::open(folder.filePath("Panteo.plugin"));
        KDPInitialize();
        VORNImportProfile made = CurrentVORNImportProfile();
        if (made.features.empty())
            qFatal("The device profile of %s cannot be read", qPrintable(resources));
        for (const VORNKeyword& bin : VORNOutputDestinationMap)
            made.outputBins.push_back(bin.value);
        return made;
    }();
    return profile;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    corvane::VORNImportFromMemory(corvane::FuzzBytes(data, size), Profile());
    return 0;
}
