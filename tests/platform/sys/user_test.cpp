/*
 * Compares the user's name and home folder with the system's password entry while the environment
 * says otherwise: USER is ignored, but an absolute HOME wins.
 */
#include "SysSandbox.h"

#include "platform/sys/User.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

TEST(UserName, IsTheLoginNameOfTheUserIdNotTheEnvironment)
{
    ScopedEnv user("USER", "somebody-else");
    const passwd* pw = getpwuid(geteuid());
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(sys::UserName(), pw->pw_name);
}

TEST(HomeFolder, IsHomeWhenAbsoluteElseThePasswordEntry)
{
    const passwd* pw = getpwuid(geteuid());
    ASSERT_NE(pw, nullptr);
    {
        ScopedEnv home("HOME", "/home/elsewhere");
        EXPECT_EQ(sys::HomeFolder(), "/home/elsewhere");
    }
    // A relative HOME would depend on the working folder, so it is passed over.
    ScopedEnv home("HOME", "relative");
    EXPECT_EQ(sys::HomeFolder(), pw->pw_dir);
}

} // namespace
