// velmora: the command-line front end. It drives the same game code a device
// would, through the same calls, and reads state only through queries.

#include "cli/front_end.hpp"

int main(int argc, char** argv) { return RunFrontEnd(argc, argv); }
