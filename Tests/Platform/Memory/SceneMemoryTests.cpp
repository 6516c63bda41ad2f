/*
 * Checks that memory freed by an unloaded scene leaves the process. It makes a fragmented heap,
 * notes the resident size, loads a second scene and expects that size to fall.
 */
#include "Platform/Scene/Scenes.h"
#include "Tests/Support/EngineTest.h"

#include <fstream>
#include <unistd.h>

namespace pw {
namespace {

double ResidentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

using SceneMemory = EngineTest;

TEST_F(SceneMemory, TheHeapThatAnUnloadedSceneFreedGoesBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The address sanitiser keeps freed memory on purpose.";
#endif
    WriteAsset("Scenes/First.qml", "import Pellowick\nScene {}");
    WriteAsset("Scenes/Second.qml", "import Pellowick\nScene {}");
    Scenes::Load("First");
    Step();

    // A scene's small objects, among a few of those that outlive it, which keep the allocator from giving back pages.
    constexpr std::size_t Block = 4000, Blocks = 64 << 20 >> 12;
    std::vector<std::unique_ptr<char[]>> freed, kept;
    for (std::size_t block = 0; block < Blocks; ++block) {
        // Of 16384 blocks, 256 are kept and 16128 freed. The freed ones add up to about 61 MiB, so
        // a drop of 40 leaves room for noise.
        auto& list = block % 64 == 63 ? kept : freed;
        list.emplace_back(new char[Block]);
        // Written memory is resident; untouched pages would not show in the count.
        std::fill_n(list.back().get(), Block, char(block));
    }
    freed.clear();
    const double before = ResidentMegabytes();

    Scenes::Load("Second");
    Step();
    EXPECT_LT(ResidentMegabytes(), before - 40);
}

} // namespace
} // namespace pw
