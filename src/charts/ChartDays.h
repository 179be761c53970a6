#pragma once

#include <string>
#include <string_view>

// Where the gas chart looks for day files, and the calendar steps between them.
namespace chart_days {

struct Date {
    int year = 0; // full year, 2024
    int month = 0;
    int day = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

// The data folder's "chart/", unless the well lies elsewhere: a well in a folder whose path
// holds "REMOTE" and later a digit keeps its charts in the parent folder's "chart" + the path
// from that digit on (".../X/REMOTE2/" gives ".../X/chart2/"); any other well beside its folder
// in "<folder>_chart/".
std::string ChartFolderFor(std::string_view dataFolder, std::string_view wellFolder);

// The date days later (earlier when negative), across month and year ends and leap days.
Date Stepped(const Date& date, int days);

// "@M-DD-YY", the tag of the day file's name.
std::string DateTag(const Date& date);
// Reads the tag of a dated name (text "@" month "-" day "-" year "." extension); 0 for a name
// without a tag, else 1.
int ParseDateTag(std::string_view name, int& month, int& day, int& year);

// folder + base name + tag + ".cht".
std::string DayFilePath(std::string_view folder, std::string_view baseName, const Date& date);

} // namespace chart_days
