// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Тавремин

#include "ui/windows/StartupWindows.h"

#include <utility>

#include "core/number/Arithmetic.h"
#include "ui/widgets/AfterFirstFrame.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"

namespace {
// Whatever building a window does to the floating-point unit, the
// calculations find the start-up mode again afterwards.
template <class Window>
Window* CreateWindow() {
  auto* window = new Window;
  Arithmetic::SetUpMode();
  return window;
}
}  // namespace

void CreateStartupWindows(std::function<void()> afterwards) {
  Form1 = CreateWindow<TForm1>();
  RunAfterFirstFrame(*Form1, [afterwards = std::move(afterwards)] {
    About = CreateWindow<TAbout>();
    Form3 = CreateWindow<TForm3>();
    Form4 = CreateWindow<TForm4>();
    if (afterwards) afterwards();
  });
  Form1->show();
}

void DeleteStartupWindows() {
  delete Form4;
  delete Form3;
  delete About;
  delete Form1;
  Form4 = nullptr;
  Form3 = nullptr;
  About = nullptr;
  Form1 = nullptr;
}
