#include "platform/files.h"

#include "support/test_support.h"

#include <sys/stat.h>

#include <filesystem>

namespace corvane {
namespace {

TEST(ReplaceFile, LeavesAPipeOrDeviceInPlace)
{
    const TemporaryHome home;
    const std::string pipe = home.path("pipe").toStdString();
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    EXPECT_TRUE(ReplaceFile(home.path("pipe"), "contents"));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

} // namespace
} // namespace corvane
