-- The outgoing-invoice layouts Calmquin to Mirastelon: the company's own
-- numbering of the series, and the contract an order belongs to.
ALTER TABLE kaldo_ven.parametros ADD COLUMN IF NOT EXISTS controla_numeracao_nota numeric;
ALTER TABLE kaldo_ven.pedido ADD COLUMN IF NOT EXISTS numero_contrato varchar(20);

-- The cooperative's rural properties an invoice can be addressed to.
CREATE TABLE IF NOT EXISTS kaldo_coop.propriedade_rural (
  sequencial_propriedade numeric PRIMARY KEY
);
ALTER TABLE kaldo_coop.propriedade_rural
  ADD COLUMN IF NOT EXISTS nome               varchar(100),
  ADD COLUMN IF NOT EXISTS endereco           varchar(100),
  ADD COLUMN IF NOT EXISTS bairro             varchar(60),
  ADD COLUMN IF NOT EXISTS cidade             varchar(60),
  ADD COLUMN IF NOT EXISTS cep                varchar(10),
  ADD COLUMN IF NOT EXISTS uf                 varchar(2),
  ADD COLUMN IF NOT EXISTS fone               varchar(20),
  ADD COLUMN IF NOT EXISTS cnpj               varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_coop.propriedade_rural TO kaldo_user;

-- Whether invoices print the titles' original due dates ('O').
ALTER TABLE kaldo.config_kaldo ADD COLUMN IF NOT EXISTS impressao_vencimento_fat varchar(1);
