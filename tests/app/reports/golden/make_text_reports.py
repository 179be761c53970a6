#!/usr/bin/env python3
"""Writes the expected text reports of the fixture well in text_reports_test.cpp, apart from the
program: the latest reports as text (morning report, show, DST) and both end-of-well layouts.
Text mode: every "\\n" is written as CR LF."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, text):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(text.replace("\n", "\r\n").encode("cp1252"))


# The well header.
H = dict(company="Ridge Oil Co", well="Hanna 4-12", field="Wildcat", county="Logan", state="KS",
         location="SE NW 12-14S-32W", location2="330 FNL 990 FWL", spud="01-28-2024",
         start="01-30-2024", end="", start_depth="1000", end_depth="1100", ground="2850",
         kb="2861", api="15-109-21234", loggers="J. Doe", loggers2="", rig="Duke 7",
         geologist="A. Smith", man="B. Jones")

B = "\n\r"


def morning():
    gas = [(12, 900, 80, 30, 10, 5), (245, 15000, 2100, 800, 310, 120),
           (40, 2000, 150, 60, 20, 8), (0, 0, 0, 0, 0, 0)]
    t = "                                  %s\n\r" % "Morning Report"
    t += " COMPANY:  %s\n\r" % H["company"]
    t += " WELL:     %s\n\r" % H["well"]
    t += " COUNTY:   %s                      STATE:  %s\n\r" % (H["county"], H["state"])
    t += " DATE:     %s         REPORT No.:  %d         REPORT TIME:  %s\n\r" % (
        "4/3/2024", 7, "6:00 AM")
    t += B
    t += " DEPTH:    %d                      PRESENT OPERATIONS:  %s\n\r" % (8540, "Drilling ahead")
    t += " FOOTAGE SINCE LAST REPORT: %d        AVG ROP: %s\n\r" % (312, "45 fph")
    t += B
    t += " LAGTIME:   %.1f                        SURVEY: %s\n\r" % (38.5, "1.25 deg @ 8400")
    t += " FORMATION: %s                   NEXT TOP: %s\n\r" % ("Lansing", "Kansas City")
    t += " LITHOLOGY: %s\n\r" % "Sh gy-dk gy"
    t += "           %s\n\r" % "Ls tan"
    t += B + B
    t += (" Mud Properties.....:  WT: %-6s VIS: %-6s FIL: %-6s PH: %-6s  CHL: %-10s\n\r"
          % ("9.1", "45", "8.8", "9.5", "12000"))
    t += B
    t += " Drilling Paramaters:  WOB: %-7s RPM: %2d   PP: %4d   SPM: %2d\n\r" % ("25", 65, 1450, 58)
    t += B + B
    t += (" Background Gas.....:  %s: %-5d  C1: %-5d  C2: %-5d  C3: %-5d  C4: %-5d\n\r"
          % (("TOT",) + gas[0][:5]))
    t += B
    t += (" Max Formation Gas..:  %s: %-5d  C1: %-5d  C2: %-5d  C3: %-4d   C4: %-5d AT %5d\n\r"
          % (("TOT",) + gas[1][:5] + (8524,)))
    t += B
    t += (" Max Connection Gas.:  %s: %-5d  C1: %-5d  C2: %-5d  C3: %-5d  C4: %-5d\n\r"
          % (("TOT",) + gas[2][:5]))
    t += B
    t += (" Trip Gas...........:  %s: %-5d  C1: %-5d  C2: %-5d  C3: %-5d  C4: %-5d\n\r"
          % (("TOT",) + gas[3][:5]))
    t += B
    t += "COMMENTS: %s\n\r" % "Trip for bit at 8200"
    t += "          %s\n\r" % ""
    t += "          %s\n\r" % "Good show at 8524"
    t += B + B
    return t


def show():
    rows = [("20", "1500", "110", "40", "12"), ("245", "15000", "2100", "800", "310"),
            ("30", "1800", "140", "50", "15")]
    t = "                                 %s\n\r" % "SHOW REPORT"
    t += B
    t += " COMPANY: %s\n\r" % "Ridge Oil Co"
    t += B
    t += " WELL:    %s\n\r" % "Hanna 4-12"
    t += " SHOW NO.: %d\n\r" % 3
    t += " INTERVAL: %s\n\r" % " 8520 to  8530"
    t += " FORMATION: %s\n\r" % "Lansing"
    t += " LITHOLOGY: %s\n\r" % "Ls"
    t += " DESCRIPTION: %s\n\r" % "Ls tan oolitic"
    t += "             %s\n\r" % "good intergranular por"
    t += "             %s\n\r" % ""
    t += " ROP Above:   %s\n\r" % "4 mpf"
    t += " ROP During:  %s\n\r" % "1.5 mpf"
    t += " ROP After:   %s\n\r" % "4.5 mpf"
    t += B
    t += " Gas Above....:  %s %s  C1: %s  C2: %s  C3: %s  C4: %s" % (("TOT:",) + rows[0]) + B
    t += " Gas During...:  %s %s  C1: %s  C2: %s  C3: %s   C4: %s" % (("TOT:",) + rows[1]) + B
    t += " Gas After....:  %s %s  C1: %s  C2: %s  C3: %s  C4: %s" % (("TOT:",) + rows[2]) + B
    t += B
    t += " POR:       %s\n\r" % "fair"
    t += " FLU:       %s\n\r" % "bright yellow"
    t += " CUT:       %s\n\r" % "fast streaming"
    t += " COMMENTS:       %s\n\r" % "Recommend DST"
    t += "             %s\n\r" % ""
    t += "             %s\n\r" % "Called office"
    t += B + B
    return t


def dst():
    t = "                                 %s\n\r" % "DST REPORT"
    t += B
    t += "                                 DST NO.: %s\n\r" % "2"
    t += "                            FROM %s  TO  %s \n\r" % ("8515", "8545")
    t += B
    t += " Formation:  %s\n\r" % "Lansing"
    t += B
    t += "                    Pressure (psi)        Time (min)\n\r"
    t += B
    t += " INIT HYDROSTATIC:  %s\n\r" % "4100"
    t += " INITIAL FLOW:      %-20s       %s\n\r" % ("45-120", "30")
    t += " INITIAL SHUT IN:   %-20s       %s\n\r" % ("1450", "45")
    t += " FINAL FLOW:        %-20s       %s\n\r" % ("130-260", "60")
    t += " FINAL SHUT IN:     %-20s       %s\n\r" % ("1440", "90")
    t += " FINAL HYDROSTATIC: %s\n\r" % "4080"
    t += B
    t += " DRILL PIPE RECOVERY: %s\n\r" % "620 ft gas in pipe"
    t += "  %s\n\r" % "180 ft oil cut mud"
    t += B
    t += " SAMPLER RECOVERY:    %s\n\r" % "2000 cc oil"
    t += "     %s\n\r" % ""
    t += B
    t += " COMMENTS: %s\n\r" % "Good test"
    t += B
    t += "           %s\n\r" % ""
    t += B
    t += "           %s\n\r" % "Tool slid 2 ft"
    t += B + B
    return t


# The depth records of the end-of-well well: every 2 ft from 1000 to 1100.
RECORDS = []
for k in range(51):
    RECORDS.append(dict(depth=1000 + 2 * k, gas=10 + k % 7, lag=0.5 * k,
                        lith="60sh40ss" if k % 3 == 0 else "100ls"))
SURVEYS = {20: (1039.5, 1.25, 123.5, 2.25, 0.75), 40: (1079.25, 2.5, 130.75, 4.5, 1.5)}
DESCRIPTIONS = {10: "early", 26: "Sh gy firm", 27: "Ls tan", 30: "Ss wh"}
TOPS = [(1020, 1, "Heebner"), (1070, 2, "Lansing")]
TODAY = "02-02-2024"


def average(first):
    total, added = 0.0, 0
    for r in RECORDS[max(len(RECORDS) - first, 0):]:
        if r["gas"] == 0:
            break
        total += r["gas"]
        added += 1
    return total / added if added else 0.0


def eow_standard():
    t = "DATE OF REPORT:%s\n" % TODAY
    t += "\n"
    t += "WELL INFO....................:\n"
    t += "Well: %s\n" % H["well"]
    t += "FIELD: %s\n" % H["field"]
    t += "%s\n" % H["location"]
    t += "%s\n" % H["location2"]
    t += "%s Co., %s\n" % (H["county"], H["state"])
    t += "API #  %s\n" % H["api"]
    t += "Ground Level:  %s \n" % H["ground"]
    t += "Kelly Bushing:  %s \n" % H["kb"]
    t += "\n"
    t += "DATES........................:\n"
    t += "Spud Date: %s\n" % H["spud"]
    t += "Start Date: %s\n" % H["start"]
    t += "End Date: %s\n" % TODAY
    t += "Total Days: %d\n" % 6
    t += "Logging Days: %d\n" % 4
    t += "Avg FT/DAY: %.1f\n" % (1100 // 6)
    t += "\n"
    t += "PERSONNEL......................:\n"
    t += "Loggers: %s\n" % H["loggers"]
    t += "Company Geologist: %s\n" % H["geologist"]
    t += "Company Man: %s\n" % H["man"]
    t += "RIG: %s\n" % H["rig"]
    t += "\n"
    t += "DRILLING & MUDLOG DATA.......:\n"
    t += "Start Depth: %s\n" % H["start_depth"]
    t += "End Depth: %s\n" % H["end_depth"]
    t += "Lagtime At TD: %.1f Minutes\n" % RECORDS[-1]["lag"]
    t += "Avg BG Gas last 100 FT: %.1f Units\n" % average(50)
    t += "Avg BG Gas last 500 FT: %.1f Units\n" % average(250)
    t += "Lithology at TD: %s\n" % RECORDS[-1]["lith"]
    t += "\n"
    t += "DRILLING FLUID.............. : \n"
    t += "MUD WT IN %.1f  OUT %.1f AT TD:\n" % (9.2, 9.3)
    t += ("Mud Properties: Vis=%s PH=%s Fil=%s Chl=%s SOl=%s  Cake=%s YP=%s PV=%s\n"
          % ("45", "9.5", "8.8", "12000", "4", "2/32", "12", "14"))
    t += "Mud Type: %s\n" % "Manual Entry"
    t += "\n"
    t += "CASING: %s\n" % "Manual Entry"
    t += "\n"
    t += "COMMENTS: %s\n" % "Manual Entry"
    t += "\n"
    t += ("BIT NO    BRAND/TYPE        DIAM      JETS                           INFO              "
          "                             CONDITION/COMMENTS\n")
    bit = ("NO %-3d  %-15s   %-8s  %-8s  DRILLED %-6d FT  FROM %-6d MD TO %-6dMD IN %.1f HRS ON "
           "BOTTOM, AVG ROP=%.1f FPH %s\n")
    t += bit % (1, "SMITH PDC", "7.875", "3x12", 60, 1000, 1060, 12.5, 60 / 12.5, "1-1-WT")
    t += "    %s\n" % "Ran wellPulled green"
    t += bit % (2, "HUGHES TCI", "7.875", "3x14", 40, 1060, 1100, 0.0, 0.0, "In hole")
    t += "\n"
    t += "Show # %d Interval %-s AVG ROP=%s  Max TG %s\n" % (1, " 1040 to  1050", "2.5 mpf", "120")
    t += "Show # %d Interval %-s AVG ROP=%s  Max TG %s\n" % (2, " 1080 to  1090", "3 mpf", "85")
    t += "\n"
    t += "%s\n" % "FORMATION TOPS"
    t += "%s     %s       %s " % (" Number ", " Depth ", " Name \n")
    for depth, number, name in TOPS:
        t += "     %-3d        %-6d   %s\n" % (number, depth, name)
    t += "%s\n" % "# DIRECTIONAL DATA"
    t += "%s    %s    %s   %s    %s    %s\n" % ("DEPTH", " INCL ", " AZM ", " TVD ", " VS ", " DL ")
    for k in sorted(SURVEYS):
        tvd, inc, azm, vs, dl = SURVEYS[k]
        t += "%-6d     %-5.2f    %-5.2f  %-7.2f  %5.2f   %5.2f\n" % (
            RECORDS[k]["depth"], inc, azm, tvd, vs, dl)
    return t


def eow_summary():
    t = "Well: %s\n" % H["well"]
    t += "%s\n" % H["location"]
    t += "%s\n" % H["location2"]
    t += "%s Co., %s\n" % (H["county"], H["state"])
    t += "API #  %s\n" % H["api"]
    t += "Elevation:  %s est based on surrounding surveyed locations\n" % H["kb"]
    t += "Drilling Contractor: %s\n" % H["rig"]
    t += "Spud: %s\n" % H["spud"]
    for title in ("Surface Casing", "Under Surface", "Drilling Fluid", "Production Bore Hole"):
        t += "%s: %s\n" % (title, "Manual Entry")
    t += "Rotary Total Depth (RTD): %s\n" % H["end_depth"]
    t += "Geophysical E-Log(s): %s\n" % "Manual Entry"
    t += "Production Casing: %s\n" % "Manual Entry"
    t += "%s\n" % "# FORMATION TOPSEX"
    t += "%s    %s  %s  %s\n" % (" Formation Member                   ", " DL/SPL Tops ",
                                 " E-Log (Rdd) ", " Datum (MSL) ")
    for depth, number, name in TOPS:
        t += "%-40s  %-8d      %-8d       %8.1f\n" % (name, depth, depth, 2850.0 - depth)
    t += "\n"
    run = False
    for k in range(25, len(RECORDS)):
        line = DESCRIPTIONS.get(k, "")
        if not line:
            if run:
                t += "\n"
            run = False
            continue
        if not run:
            t += "%d \n" % RECORDS[k]["depth"]
        run = True
        t += "%s \n" % line
    if run:
        t += "\n"
    t += "\n\r" + "\n\r"
    t += "%s\n" % "<Core point 1060" + "\n"
    return t


write("latest_reports.txt", morning() + show() + dst())
write("end_of_well_standard.txt", eow_standard())
write("end_of_well_summary.txt", eow_summary())
