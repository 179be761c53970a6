~Version information
 VERS.   2.0 : CWLS LOG ASCII STANDARD
 WRAP.   NO  : ONE LINE PER DEPTH STEP
~Well information
#MNEM.UNIT  DATA  : DESCRIPTION
 STRT.F   1234.9000 : START DEPTH
 STOP.F   1236.0000 : STOP DEPTH
 STEP.F      0.5000 : STEP
 NULL.    -999.25   : NULL VALUE
 COMP.    ACME OIL  : COMPANY
 WELL.    A12       : WELL
 DATE.    12-MAR-2024 : LOG DATE
~Parameter information
 BS  .IN   8.500 : BIT SIZE
 EKB .F  1.0E+03 : KELLY BUSHING
~Curve information
 DEPT.F   : DEPTH
 GR  .GAPI : GAMMA
# a comment
 RD  .OHMM : DEEP RES
~A
# DEPT GR RD
1234.9, 45.2,,12
1235.5 47.0 13
1236.0 -999.25 14
