// Links to a solution: the address's fragment holds the equation and then the
// options that differ from their defaults, by jelk-cli's names, as
// #x=22:7&show-approximation=1. Characters that a fragment may hold as they
// are ("+", "=", ":", "/", parentheses) stay readable; the rest is
// percent-encoded as UTF-8.

// "&" separates the fields, so it and "%" are always encoded.
const kReadable = /%(2B|3D|3A|2F)/g;

function Encode(text) {
  return encodeURIComponent(text).replace(kReadable, (code) => decodeURIComponent(code));
}

// The fragment, with its "#", for an equation and the options of a solve;
// defaults holds each option's default text by name.
export function FormLink(equation, options, defaults) {
  let link = `#${Encode(equation)}`;
  for (const [name, value] of Object.entries(options)) {
    if (value !== defaults[name]) link += `&${Encode(name)}=${Encode(value)}`;
  }
  return link;
}

// Reads a fragment ("#..." or empty) into {equation, options}, options by
// name as texts. A field that is not percent-encoded as UTF-8 throws a
// URIError. "+" stays "+": a fragment is not a form.
export function ReadLink(fragment) {
  const fields = fragment.replace(/^#/, '').split('&');
  const equation = decodeURIComponent(fields[0]);
  const options = {};
  for (const field of fields.slice(1)) {
    if (field === '') continue;
    const equals = field.indexOf('=');
    const name = equals < 0 ? field : field.slice(0, equals);
    options[decodeURIComponent(name)] = equals < 0 ? '' : decodeURIComponent(field.slice(equals + 1));
  }
  return { equation, options };
}
