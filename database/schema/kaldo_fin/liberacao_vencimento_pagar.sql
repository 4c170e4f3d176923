-- KALDO_FIN: releases of short due dates of payable titles, granted per title and user.
CREATE TABLE kaldo_fin.liberacao_vencimento_pagar (
  codigo_empresa numeric,
  codigo_fornecedor numeric,
  numero_titulo varchar(30),
  usuario_liberado varchar(30),
  data_vencimento timestamp(0)
);
