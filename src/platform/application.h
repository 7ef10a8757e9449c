// Starting the toolkit.
#pragma once

#include <memory>

class QCoreApplication;

namespace corvane {

/// A program makes one before its first window. Style, colours and font are fixed, because nibs place their
/// controls by geometry.
class Application {
public:
    enum class Screen { Desktop, Offscreen };

    explicit Application(Screen screen);
    ~Application();

private:
    std::unique_ptr<QCoreApplication> application_;
};

} // namespace corvane
