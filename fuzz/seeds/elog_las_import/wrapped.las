~V
 VERS. 2.0
 WRAP. YES : wrapped
~W
 STRT.F 1000
~C
 DEPT.F
~A
1000
 45
