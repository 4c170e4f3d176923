-- Installation: `name` holds the customer's installation name.
CREATE TABLE kaldo.parameters (
  name varchar(100)
);
