/*
 * Checks an exported LAS file by reading it twice, once with the small parser here and once with
 * las-js run under node, and comparing the two. CheckLasFile first tests the file against itself,
 * then runs the script, which leaves its reading as JSON beside the file, and compares names and
 * cells. The checks are EXPECTs, so a failure is recorded and the caller still gets the parsed
 * parts. LAS_READER_DIR is joined directly to the script's name and so must end in a separator.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sys/FileOps.h"
#include "platform/sys/Process.h"

// What an exported LAS file holds, read by our own checker: its lines without their CR LF,
// the mnemonics of its curve section and the data rows as fields.
struct LasFileParts {
    std::vector<std::string> lines;
    std::vector<std::string> mnemonics;
    std::vector<std::vector<std::string>> rows;
    // Takes the first line that starts with the mnemonic and a dot, and gives the first word
    // between the first space and the last colon. The unit stands before that space and drops out:
    // "STRT.FT 1060 : x" gives "1060". Of a value of several words only the first comes back, and
    // "?" means no such line.
    std::string Value(const std::string& mnemonic) const
    {
        for (const std::string& line : lines)
            if (line.rfind(mnemonic + ".", 0) == 0) {
                const std::size_t colon = line.rfind(':');
                std::istringstream fields(line.substr(line.find(' '), colon - line.find(' ')));
                std::string value;
                fields >> value;
                return value;
            }
        return "?";
    }
};

inline LasFileParts SplitLasFile(const std::string& bytes)
{
    LasFileParts parts;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // The search is for the full CR LF pair. When it is missing the loop has to end, because
        // npos + 2 wraps round to 1 and would start the split again near the top.
        const std::size_t end = bytes.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF at byte " << at;
        if (end == std::string::npos)
            break;
        const std::string line = bytes.substr(at, end - at);
        // The split was made at CR LF, so an LF still inside a line is one without its CR.
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        parts.lines.push_back(line);
        at = end + 2;
    }
    // Only "~Curve" and "~A" change the section, so the curve section must run straight on to the
    // data.
    enum { Other, Curves, Data } section = Other;
    for (const std::string& line : parts.lines) {
        if (line.rfind("~Curve", 0) == 0) {
            section = Curves;
            continue;
        }
        if (line.rfind("~A", 0) == 0) {
            section = Data;
            continue;
        }
        // The column title line "# MD" stands between the curves and "~A"; if it were not skipped
        // it would count as one more mnemonic.
        if (line.rfind('#', 0) == 0)
            continue;
        if (section == Curves)
            parts.mnemonics.push_back(line.substr(0, line.find('.')));
        if (section == Data) {
            std::istringstream fields(line);
            std::vector<std::string> row;
            for (std::string f; fields >> f;)
                row.push_back(f);
            parts.rows.push_back(row);
        }
    }
    return parts;
}

// Reads the file back with las-js and checks, value for value, that it understood what the
// file holds; answers our own reading. The standard file has 81 columns.
inline LasFileParts CheckLasFile(const std::string& path, std::size_t columns = 81)
{
    // A file that cannot be read counts as empty, so it fails the column check below and does not
    // stop the test run.
    const std::string bytes = sys::ReadWholeFile(path).value_or("");
    LasFileParts parts = SplitLasFile(bytes);
    EXPECT_EQ(parts.mnemonics.size(), columns);
    for (const auto& row : parts.rows)
        EXPECT_EQ(row.size(), columns) << row.front();
    // The first and last rows are needed below, and front() and back() are undefined on an empty
    // vector.
    if (parts.rows.empty())
        return parts;
    // These compare text and not numbers, so the header must spell its depths as the rows do:
    // "1050.0" does not match "1050".
    EXPECT_EQ(parts.Value("STRT"), parts.rows.front()[0]);
    EXPECT_EQ(parts.Value("STOP"), parts.rows.back()[0]);
    EXPECT_EQ(parts.Value("STEP"), "1.0");
    EXPECT_EQ(parts.Value("NULL"), "-999.25");

    const std::string json = path + ".json";
    // Starts at a value that means failure, so a program that never ran cannot pass the exit code
    // check.
    int exitCode = -1;
    EXPECT_TRUE(sys::RunProgram({"node", std::string(LAS_READER_DIR) + "read_las.js", path, json},
                                exitCode));
    EXPECT_EQ(exitCode, 0);
    // Missing or broken JSON becomes an empty object, whose version reads as 0, so the checks
    // below fail and nothing crashes.
    const QJsonObject read =
        QJsonDocument::fromJson(QByteArray::fromStdString(sys::ReadWholeFile(json).value_or("")))
            .object();
    EXPECT_EQ(read["version"].toDouble(), 2.0);
    EXPECT_FALSE(read["wrap"].toBool());
    EXPECT_EQ(read["columnCount"].toInt(), static_cast<int>(columns));
    EXPECT_EQ(read["rowCount"].toInt(), static_cast<int>(parts.rows.size()));
    const QJsonArray header = read["header"].toArray();
    EXPECT_EQ(header.size(), static_cast<int>(columns));
    std::vector<std::string> names;
    // Bounded by both lists, so a difference in the column count is reported above and never read
    // past an end.
    for (int i = 0; i < header.size() && i < static_cast<int>(parts.mnemonics.size()); ++i) {
        names.push_back(header[i].toString().toStdString());
        // las-js keeps the first word of a mnemonic.
        const std::string ours = parts.mnemonics[static_cast<std::size_t>(i)];
        EXPECT_EQ(names.back(), ours.substr(0, ours.find(' '))) << i;
        // Uniqueness is tested on the shortened names: "C1 A" and "C1 B" differ in the file but
        // would both be C1 to las-js.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(names[static_cast<std::size_t>(j)], names.back()) << i;
    }
    const QJsonArray data = read["data"].toArray();
    EXPECT_EQ(data.size(), static_cast<int>(parts.rows.size()));
    for (int r = 0; r < data.size() && r < static_cast<int>(parts.rows.size()); ++r) {
        const QJsonArray row = data[r].toArray();
        const auto& ours = parts.rows[static_cast<std::size_t>(r)];
        EXPECT_EQ(row.size(), static_cast<int>(columns));
        for (int c = 0; c < row.size() && c < static_cast<int>(ours.size()); ++c) {
            const std::string& cell = ours[static_cast<std::size_t>(c)];
            // A null is accepted only where the file holds -999.25. Other cells are compared by
            // value, so "4.150" would equal 4.15.
            if (row[c].isNull()) {
                EXPECT_EQ(cell, "-999.25") << "row " << r << " column " << c + 1;
                continue;
            }
            EXPECT_DOUBLE_EQ(row[c].toDouble(), std::strtod(cell.c_str(), nullptr))
                << "row " << r << " column " << c + 1 << " " << cell;
        }
    }
    return parts;
}
