// draw-pictures BUNDLE DIR: writes the pictures of one plug-in bundle into a folder.
#include "catalog.h"
#include "image_files.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace corvane::pictures {
namespace {

Pictures picturesOf(const QString& bundle)
{
    if (bundle == "accounting")
        return accountingPictures();
    Pictures all;
    if (bundle == "panteo") {
        for (const auto family : {brandPictures, buttonPictures, finishingPictures, foldPictures,
                                  imageOptionsPictures, jobPictures, paperPictures, specialPagesPictures}) {
            const Pictures pictures = family();
            all.insert(all.end(), pictures.begin(), pictures.end());
        }
    }
    return all;
}

int run(const QStringList& arguments)
{
    const Pictures pictures = arguments.size() == 3 ? picturesOf(arguments[1]) : Pictures();
    if (pictures.empty()) {
        std::fputs("usage: draw-pictures panteo|accounting DIR\n", stderr);
        return 2;
    }
    const QDir folder(arguments[2]);
    QDir().mkpath(folder.path());
    for (const Picture& picture : pictures) {
        if (!writePicture(picture, folder)) {
            std::fprintf(stderr, "draw-pictures: cannot write %s\n",
                         qPrintable(folder.filePath(picture.fileName)));
            return 1;
        }
    }
    return 0;
}

} // namespace
} // namespace corvane::pictures

int main(int argc, char** argv)
{
    // Fonts need an application object, but a build has no display, and a desktop's theme would look for one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    // Qt complains in the build log unless it has a private folder of this kind.
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
    const QGuiApplication application(argc, argv);
    return corvane::pictures::run(QGuiApplication::arguments());
}
