/*
 * Checks how the painter reads its site profile from the registry: a stored 136 comes back as it
 * is, while a missing value, 70000 or a text gives the default. The steps overwrite one value in
 * the same file, so the missing case must come first.
 */
#include <gtest/gtest.h>

#include "paint/LayoutClass.h"
#include "paint/LogPainter.h"
#include "platform/sys/RegistryFile.h"
#include "support/TempWellFolder.h"

namespace {

TEST(SiteProfileTest, RegistryValueSelectsTheProfile)
{
    TempWellFolder folder;
    const sys::RegistryFile registry(folder.File("registry.ini"));
    EXPECT_EQ(LogPainter::ReadSiteProfile(registry), LogPainter::kDefaultSiteProfile);
    EXPECT_EQ(LayoutClassOf(LogPainter::kDefaultSiteProfile), 1);

    ASSERT_TRUE(registry.SetInt("SOFTWARE\\DREVANO\\SITE", "SITE PROFILE", 136));
    EXPECT_EQ(LogPainter::ReadSiteProfile(registry), 136);

    // The default has to come back here, not the 136 that was read before.
    ASSERT_TRUE(registry.SetInt("SOFTWARE\\DREVANO\\SITE", "SITE PROFILE", 70000));
    EXPECT_EQ(LogPainter::ReadSiteProfile(registry), LogPainter::kDefaultSiteProfile);

    ASSERT_TRUE(registry.SetString("SOFTWARE\\DREVANO\\SITE", "SITE PROFILE", "standard"));
    EXPECT_EQ(LogPainter::ReadSiteProfile(registry), LogPainter::kDefaultSiteProfile);
}

} // namespace
