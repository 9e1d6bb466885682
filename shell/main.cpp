// Logoscope: the pictures of a Logoferry backup database, on a simulated phone display.
#include "framework/win_app.h"
#include "shell/lumio.h"

int main(int argc, char** argv) {
  CLumioApp app;
  return AfxWinMain(app, argc, argv);
}
