#include "shell/ScaleCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace {

struct CameraScale : EngineTest {
    CameraScale() { registry().add<ScaleCamera>(); }
};

// A screen narrower than the design area keeps its width in view, a wider one its height.
TEST_F(CameraScale, TheDesignAreaStaysInViewWhateverTheScreen)
{
    struct Case {
        int width, height;
        float halfHeight;
    };
    for (const Case& c : {Case{1080, 2400, 711.11f}, {1536, 2048, 560}, {640, 1120, 560}, {1080, 1920, 568.89f}}) {
        Screen::get().resize(c.width, c.height);
        load(R"(<Camera name="Camera"/> <node name="Fit"><ScaleCamera/></node>)");
        step();
        EXPECT_NEAR(at("Camera").get<Camera>().halfHeight(), c.halfHeight, 0.01f) << c.width << " × " << c.height;
    }
}

} // namespace
