// A built-in scene that shows every UI control and drawing feature (--demo ui).
#pragma once

namespace engine {
class AppRunner;
}

namespace App {
void BuildUiDemo(engine::AppRunner& runner);
}
