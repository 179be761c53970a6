/*
 * Checks how a registry file turns into installation settings: absent values, good ones and
 * unusable ones. Each test reads a file in its own temporary folder, so no value carries over
 * between tests.
 */
#include <gtest/gtest.h>

#include "app/shell/InstallationSettings.h"
#include "paint/layout/LayoutClass.h"
#include "platform/sys/RegistryFile.h"
#include "support/files/TempWellFolder.h"

namespace {

constexpr const char* kSiteKey = "SOFTWARE\\DREVANO\\SITE";

TEST(InstallationSettingsTest, AFreshInstallationIsAWellSiteOneWithTheStandardLayout)
{
    TempWellFolder folder;
    // Nothing has written registry.ini, so each value checked below must come from a default.
    const InstallationSettings settings =
        ReadInstallationSettings(sys::RegistryFile(folder.File("registry.ini")));
    EXPECT_EQ(settings.siteProfile, InstallationSettings::kDefaultSiteProfile);
    EXPECT_EQ(LayoutClassOf(settings.siteProfile), 1);
    EXPECT_FALSE(settings.office);
    EXPECT_FALSE(settings.developerSwitch);
    EXPECT_EQ(settings.installationNumber, 0);
    EXPECT_EQ(settings.companyCode, "");
}

TEST(InstallationSettingsTest, RegistryValuesAreTakenAndNumbersOutOfRangeKeepTheirDefaults)
{
    TempWellFolder folder;
    const sys::RegistryFile registry(folder.File("registry.ini"));
    ASSERT_TRUE(registry.SetInt(kSiteKey, "SITE PROFILE", 136));
    ASSERT_TRUE(registry.SetInt(kSiteKey, "OFFICE INSTALLATION", 1));
    ASSERT_TRUE(registry.SetInt(kSiteKey, "INSTALLATION NUMBER", 7));
    ASSERT_TRUE(registry.SetString(kSiteKey, "COMPANY CODE", "DV"));
    ASSERT_TRUE(registry.SetString(kSiteKey, "COMPANY NAME", "Basin Logging, Inc."));
    InstallationSettings settings = ReadInstallationSettings(registry);
    EXPECT_EQ(settings.siteProfile, 136);
    EXPECT_TRUE(settings.office);
    EXPECT_EQ(settings.installationNumber, 7);
    EXPECT_EQ(settings.companyCode, "DV");
    EXPECT_EQ(settings.companyName, "Basin Logging, Inc.");

    // Both entries overwrite good ones, 136 and 7, so the defaults can't be leftovers of the first
    // read. 70000 lies above 65535, the largest 16-bit number, and -1 lies below zero.
    ASSERT_TRUE(registry.SetInt(kSiteKey, "SITE PROFILE", 70000));
    ASSERT_TRUE(registry.SetInt(kSiteKey, "INSTALLATION NUMBER", -1));
    settings = ReadInstallationSettings(registry);
    EXPECT_EQ(settings.siteProfile, InstallationSettings::kDefaultSiteProfile);
    EXPECT_EQ(settings.installationNumber, 0);

    // Text under a key read as a number counts like a number out of range: the default stands.
    ASSERT_TRUE(registry.SetString(kSiteKey, "SITE PROFILE", "standard"));
    EXPECT_EQ(ReadInstallationSettings(registry).siteProfile,
              InstallationSettings::kDefaultSiteProfile);
}

} // namespace
