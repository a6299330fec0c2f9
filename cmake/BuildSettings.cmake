# What differs from one publisher's build to another's. Set with -D when configuring.
set(PINDOREL_SERVER_KEY "pindorel-dev" CACHE STRING "Server key used when there is no ServerKey resource")
set(PINDOREL_LEGAL_URL "https://pindorel.example" CACHE STRING "Base address of the terms and privacy pages")
set(PINDOREL_SUPPORT_EMAIL "suporte@pindorel.example" CACHE STRING "Support address shown in the settings")
set(PINDOREL_APP_ID "com.devaze.pindorel" CACHE STRING "Application id")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in generated/platform/core/BuildSettings.h @ONLY)
