#include <gtest/gtest.h>

#include "platform/view/AppIcon.h"

namespace engine {
namespace {

// The icon keeps its corners clear and its middle solid at every size a theme asks for.
TEST(AppIcon, EverySizeIsSquareWithClearCornersAndASolidPaw) {
  for (int size : {16, 48, 512}) {
    SCOPED_TRACE(size);
    const IconImage icon = DrawAppIcon(size);
    ASSERT_EQ(icon.rgba.size(), static_cast<size_t>(size * size * 4));
    EXPECT_EQ(icon.rgba[3], 0);
    const size_t middle = (static_cast<size_t>(size / 2) * size + size / 2) * 4;
    EXPECT_EQ(icon.rgba[middle + 3], 255);
  }
  EXPECT_NE(AppIconSvg().find("<svg"), std::string::npos);
}

}  // namespace
}  // namespace engine
