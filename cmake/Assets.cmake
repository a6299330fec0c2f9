# Fills the build's assets folder, which lies beside bin/. The fonts are optional: without them DejaVu serves.
set(assets_dir ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${assets_dir}/Fonts)

function(pindorel_font name file)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fonts/node_modules/@expo-google-fonts/${file})
    if(found)
        configure_file(${found} ${assets_dir}/Fonts/${name}.ttf COPYONLY)
    endif()
endfunction()

pindorel_font(Cinzel cinzel/700Bold/Cinzel_700Bold.ttf)
pindorel_font(Barlow-Medium barlow/500Medium/Barlow_500Medium.ttf)
pindorel_font(Barlow-SemiBold barlow/600SemiBold/Barlow_600SemiBold.ttf)
pindorel_font(BarlowCondensed-SemiBold barlow-condensed/600SemiBold/BarlowCondensed_600SemiBold.ttf)
pindorel_font(BarlowCondensed-Bold barlow-condensed/700Bold/BarlowCondensed_700Bold.ttf)

add_custom_target(assets ALL COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${assets_dir})
