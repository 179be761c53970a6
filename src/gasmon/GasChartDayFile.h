#pragma once

class LogWindow;

// Today's gas chart day file chart/<well>@<M-DD-YY>.cht of the data folder, made when missing.
void CreateTodaysChartDayFile(LogWindow& w);
