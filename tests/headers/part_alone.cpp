// Includes one part of the public header, given as PART, and nothing before it: a part that
// uses a name of another part without including it does not compile here.
#include PART
