// node write_option_table.js MODULE OUTPUT: writes the module's options table
// as a JavaScript module for the page (option_table.js), so that the options
// area shows its headings, labels and defaults at once, before the page has
// loaded the module itself.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const [modulePath, output] = process.argv.slice(2);
require(path.resolve(modulePath))().then((jelk) => {
  const table = JSON.stringify(jelk.optionTable(), null, 1);
  fs.writeFileSync(output,
    '// The options table of the module (optionTable in binding.cpp), written by\n' +
    '// the build: each row {flag, label, block, default, kind}.\n' +
    `export const optionTable = ${table};\n`);
});
