# cmake -DINPUTS=a;b;... -DOUTPUT=file -P join_files.cmake: writes OUTPUT as
# the INPUTS one after another.
file(WRITE ${OUTPUT} "")
foreach(input IN LISTS INPUTS)
  file(READ ${input} text)
  file(APPEND ${OUTPUT} "${text}")
endforeach()
