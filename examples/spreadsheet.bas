REM Spreadsheet: a workbook filled, computed, read back and saved as totals.xlsx.
REM Run it with the packager, then the executable:
REM   build/bin/packager -E examples/spreadsheet.bas && examples/spreadsheet.exe
DIM I%
EXCEL_START
EXCEL_FILE_NEW 1
EXCEL_WRITE "A1","Item"
EXCEL_WRITE "B1","Price"
FOR I% = 2 TO 5
  EXCEL_WRITE_MATRIX I%,1,"Item " + STR$(I% - 1)
  EXCEL_WRITE_MATRIX I%,2,STR$(I% * 2.5)
NEXT I%
EXCEL_WRITE "A6","Total"
EXCEL_WRITE_FORMULA "B6","=SUM(B2:B5)"
PRINT "Total computed by the spreadsheet: " + EXCEL_READ$("B6")
PRINT "Its formula: " + EXCEL_READ_FORMULA$("B6")
EXCEL_FILE_SAVE 1,"totals.xlsx"
PRINT "Saved as totals.xlsx. Close this window to stop the spreadsheet."
END
