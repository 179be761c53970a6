// "Hdr_Export.txt": the well headers of the well folder as columns of text.
#include "TransferFixture.h"
#include "support/files/RefusedWrites.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

class HeaderExport : public TransferFixture {
protected:
    // This name fills the Service Company column; it comes from the installation and not from the
    // header record.
    HeaderExport() { installation.companyName = "Basin Logging"; }

    void WriteHeader(const std::string& name, const WELLHEADER& header) const
    {
        temp.WriteBytes("well/" + name, BytesOf(header));
    }

    // The location holds a line break on purpose: left in, it would split the header's row in two.
    // The export drops it, giving "Sec 12T4N R2W". No second location is set, so that column is
    // all blanks.
    static WELLHEADER Header(const char* company, const char* well)
    {
        WELLHEADER h;
        SetFixedText(h.company, company);
        SetFixedText(h.wellName, well);
        SetFixedText(h.field, "Wildcat");
        SetFixedText(h.location, "Sec 12\r\nT4N R2W");
        SetFixedText(h.kellyBushing, "2510'");
        SetFixedText(h.county, "Kern");
        SetFixedText(h.state, "CA");
        SetFixedText(h.spudDate, "3-01-26");
        SetFixedText(h.apiNumber, "04-029-12345");
        return h;
    }

    // The text of one header's line as the columns lay it out, padded to their widths.
    static std::string Line(const std::string& company, const std::string& well)
    {
        auto pad = [](std::string text, std::size_t width) {
            // Padding only widens: a text longer than its column is kept whole instead of being
            // cut.
            text.resize(std::max(text.size(), width), ' ');
            return text;
        };
        // The company column has one blank more before its tab than the others, 45 characters and
        // then " \t". Every column ends in a tab, the last one too, before the line end.
        return pad(company, 45) + " \t" + pad(well, 45) + "\t" + pad("Wildcat", 45) + "\t" +
               pad("Sec 12T4N R2W", 100) + "\t" + pad("", 100) + "\t" + pad("2510'", 10) + "\t" +
               pad("Kern", 30) + "\t" + pad("CA", 25) + "\t" + pad("Basin Logging", 45) + "\t" +
               pad("3-01-26", 20) + "\t" + pad("04-029-12345", 45) + "\t\r\n";
    }
};

TEST_F(HeaderExport, AHeadingOfElevenColumnsAndOneLinePerHeader)
{
    WriteHeader("A.hdr", Header("Ridge Oil", "Ridge 1"));
    // The upper-case extension must be found as well, and the line end after the company name must
    // vanish, so that both rows show the same company.
    WriteHeader("b.HDR", Header("Ridge Oil\r\n", "Ridge 2"));
    temp.Touch({"well/A.dvw"});

    EXPECT_EQ(transfer.ExportHeadersToText(), 2);
    // The heading has its own spacing and does not follow the column widths: COMP takes 20
    // characters above a column of 45. The tabs are what pair headings with values.
    const std::string heading = std::string(16, ' ') + "COMP\t" + std::string(31, ' ') + "Well\t" +
                                std::string(36, ' ') + "Field\t" + std::string(56, ' ') + "Loc\t" +
                                std::string(86, ' ') + "Loc2\t" + std::string(81, ' ') + "EKB\t" +
                                std::string(9, ' ') + "County\t" + std::string(23, ' ') + "State\t" +
                                std::string(28, ' ') + "Service Company\t" +
                                std::string(25, ' ') + "Date\t" + std::string(14, ' ') + "API\t\r\n";
    EXPECT_EQ(temp.ReadBytes("well/Hdr_Export.txt"),
              heading + Line("Ridge Oil", "Ridge 1") + Line("Ridge Oil", "Ridge 2"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(HeaderExport, NoHeaderMakesNoFile)
{
    temp.Touch({"well/test.dvw"});
    EXPECT_EQ(transfer.ExportHeadersToText(), 0);
    EXPECT_FALSE(temp.Exists("well/Hdr_Export.txt"));
}

TEST_F(HeaderExport, AFileThatCannotBeWrittenIsShownAndEndsTheLongCommand)
{
    WriteHeader("A.hdr", Header("Ridge Oil", "Ridge 1"));
    // The mark of a long command is set beforehand, so the test can see that a failed export
    // clears it.
    edits.busyEditing = true;
    const std::optional<std::string> outcome = RunWithWritesRefused(temp.File("well"), 64, [&] {
        // The helper hands back a single string, so the answer, each box and the busy mark are
        // joined with bars and compared in one go.
        std::string text = std::to_string(transfer.ExportHeadersToText());
        for (const auto& box : boxes.Boxes())
            text += "|" + box.caption + "|" + box.text;
        return text + (edits.busyEditing ? "|busy" : "|free");
    });
    ASSERT_TRUE(outcome);
    // The specified words, then which file and why.
    EXPECT_EQ(*outcome, "0|ERROR|FILE NOT FOUND OR ACCESS DENIED\nIF REBOOTING YOUR COMPUTER DOES "
                        "NOT RESOLOVE\nTHIS ISSUE, PLEASE CONTACT YOUR SUPERVISOR\ncannot write " +
                            temp.File("well/Hdr_Export.txt") + ": File too large|free");
    // A failed export must not leave a partly written file that could pass for a complete one.
    EXPECT_FALSE(temp.Exists("well/Hdr_Export.txt"));
}

} // namespace
