// The recording surface and spooler of the print tests, compiled into this
// binary as well: the Su columns are checked on the same recorded pages.
#include "../../print/PrintTestSupport.cpp"
