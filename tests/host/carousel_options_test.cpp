// The carousel's text-style options read from the application settings.
#include <gtest/gtest.h>

#include <string>

#include "host/carousel_options_internal.h"
#include "host_fixture.h"
#include "platform/hostsvc/options.h"

namespace hosttest {
namespace {

TEST_F(HostTest, CarouselOptionsComeFromSection100AndReportAChange) {
    // The last loaded options outlive a single call, so they are reset first; otherwise the
    // comparison below could start from values another test loaded.
    host::CarouselResetLastOptions();
    host::CarouselOptionsRec o;
    EXPECT_EQ(host::CarouselLoadOptions(&o), 0);  // nothing set: all zero, as before
    EXPECT_STREQ(o.directory, "");
    const std::string longFace(40, 'f');
    hostsvc::OptionSetText(100, 130, longFace.c_str());
    hostsvc::OptionSetInt(100, 165, 12);
    hostsvc::OptionSetInt(100, 131, 5);
    for (int16_t key : {132, 133, 136, 137}) hostsvc::OptionSetInt(100, key, 1);
    EXPECT_EQ(host::CarouselLoadOptions(&o), 1);
    // The record keeps at most 31 characters, so the 40-character name arrives cut.
    EXPECT_EQ(std::string(o.directory), longFace.substr(0, 31));
    EXPECT_EQ(o.value165, 12);
    // The stored 5 is reduced to 1.
    EXPECT_EQ(o.option131, 1);
    // Four settings give the four bits of 0x33.
    EXPECT_EQ(o.optionFlags, 0x33);
    EXPECT_EQ(host::CarouselLoadOptions(&o), 0);
    hostsvc::OptionSetInt(100, 133, 0);
    hostsvc::OptionSetInt(100, 136, 0);
    // A null record still reloads and compares; the result is read through CarouselOptions(). Two
    // settings cleared take 0x22 away, leaving 0x11.
    EXPECT_EQ(host::CarouselLoadOptions(nullptr), 1);
    EXPECT_EQ(host::CarouselOptions().optionFlags, 0x11);
}

}  // namespace
}  // namespace hosttest
